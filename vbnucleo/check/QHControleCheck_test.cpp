/*
 * Runs the check controller against the test back end and compares what it hands over as plain
 * strings: type number, space, text. Filtro builds the request, and Saida reads an output list and
 * frees it, so that one output struct can serve two runs in a row. The controller's own groups
 * serve where the section lines matter; thread order and a failing group are tested with small
 * groups put in through SetFabricaGrupo.
 */
#include "vbnucleo/check/QHControleCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/check/CheckTeste.h"
#include "vbnucleo/check/QHCheckMensagens.h"

namespace {

using L = std::vector<std::string>;

// The flags are written over the first seven bytes of the struct, so they follow its field order,
// which is not the output order: "0000001" sets byte 6 and asks for the replicated group, which
// comes fifth in the output. The array of 8 is seven digits and the terminator; a shorter or
// longer literal does not compile.
_REG_QH_FILTRO_CHECKPS Filtro(const char (&grupos)[8]) {
    _REG_QH_FILTRO_CHECKPS filtro{};
    for (int i = 0; i < 7; ++i) reinterpret_cast<uint8_t*>(&filtro)[i] = grupos[i] == '1';
    return filtro;
}

L Saida(_REG_QH_LISTA_TIPO_MENSAGEMPS* saida) {
    L linhas;
    for (uint32_t i = 0; i < saida->Quantidade; ++i) {
        const _REG_QH_TIPO_MENSAGEMPS& m = saida->Lista[i];
        linhas.push_back(std::to_string(m.TipoMensagem) + " " +
                         (m.Mensagem ? std::string(m.Mensagem) : std::string("<none>")));
    }
    // Freed only after the texts were copied into strings; a test that looks at raw fields must do
    // so before it calls Saida.
    LiberaListaTipoMensagem(saida);
    return linhas;
}

// A group that writes its index and waits until the later groups are done,
// so that the threads end in reverse order.
class GrupoOrdem : public CQHCheckBase {
public:
    GrupoOrdem(int indice, std::atomic<int>* terminados, long resultado)
        : indice_(indice), terminados_(terminados), resultado_(resultado) {}
    long Executa(const _REG_QH_FILTRO_CHECKPS&) override {
        AdicionaMensagem("grupo " + std::to_string(indice_), 2);
        AdicionaMensagem("fim " + std::to_string(indice_), 2);
        // Group 6 goes on at a count of 0, group 5 at 1, down to group 0 at 6. All seven must
        // therefore run at once: one after the other, group 0 would wait for ever. A null counter
        // turns the waiting off.
        if (terminados_ != nullptr) {
            while (terminados_->load() != 6 - indice_) std::this_thread::yield();
            terminados_->fetch_add(1);
        }
        return resultado_;
    }

private:
    int indice_;
    std::atomic<int>* terminados_;
    long resultado_;
};

class ControleCheckTest : public CheckTeste {
protected:
    void SetUp() override {
        CheckTeste::SetUp();
        controle_.SetBaseLocal(false);
        ASSERT_EQ(controle_.Inicializa(kEmpresa, 1, 1), 0);
    }
    CQHControleCheck controle_;
    _REG_QH_LISTA_TIPO_MENSAGEMPS saida_{};
};

TEST_F(ControleCheckTest, NoGroupGivesNoLineInBothRuns) {
    EXPECT_EQ(controle_.ExecutaParalelo(Filtro("0000000"), &saida_), 0);
    EXPECT_EQ(saida_.Quantidade, 0u);
    EXPECT_TRUE(saida_.Lista == nullptr);
    EXPECT_EQ(controle_.ExecutaSequencial(Filtro("0000000"), &saida_), 0);
    EXPECT_EQ(saida_.Quantidade, 0u);
}

TEST_F(ControleCheckTest, OnlyTheReplicatedGroupGivesItsTwoSectionLines) {
    ASSERT_EQ(controle_.Executa(Filtro("0000001"), &saida_), 0);
    EXPECT_EQ(Saida(&saida_), (L{"3 Início seção REPLICADO.", "3 Fim seção REPLICADO.\n"}));
}

// Every group asked on a base with no movement: both runs give the same
// lines, in group order.
TEST_F(ControleCheckTest, ParallelAndSequentialRunsGiveTheSameLines) {
    ASSERT_EQ(controle_.ExecutaParalelo(Filtro("1111111"), &saida_), 0);
    // Frees the first list before the second run fills the same struct.
    const L paralelo = Saida(&saida_);
    ASSERT_EQ(controle_.ExecutaSequencial(Filtro("1111111"), &saida_), 0);
    EXPECT_EQ(Saida(&saida_), paralelo);
    EXPECT_EQ(paralelo.front(), "3 Início seção MESTRE.");
    EXPECT_EQ(paralelo.back(), "3 Fim seção CUPOM.\n");
    const L ordem = {"MESTRE",    "CONEXÃO VELMO", "PV DAV", "INTEGRAÇÃO",
                     "REPLICADO", "MAPA RESUMO",   "CUPOM"};
    L secoes;
    for (const std::string& l : paralelo)
        if (l.starts_with("3 Início seção ")) secoes.push_back(l.substr(15, l.size() - 16));
    EXPECT_EQ(secoes, ordem);
}

TEST_F(ControleCheckTest, LinesComeInGroupOrderWhateverOrderTheThreadsEnd) {
    std::atomic<int> terminados{0};
    controle_.SetFabricaGrupo([&](int i) -> std::unique_ptr<CQHCheckBase> {
        return std::make_unique<GrupoOrdem>(i, &terminados, 0);
    });
    ASSERT_EQ(controle_.ExecutaParalelo(Filtro("1111111"), &saida_), 0);
    L esperadas;
    for (int i = 0; i < 7; ++i) {
        esperadas.push_back("2 grupo " + std::to_string(i));
        esperadas.push_back("2 fim " + std::to_string(i));
    }
    EXPECT_EQ(Saida(&saida_), esperadas);
}

// A failed group: the parallel run lets the others finish and gives no
// line; the sequential one stops there.
TEST_F(ControleCheckTest, AFailedGroupGivesNoLinesAtAll) {
    std::vector<int> executados;
    std::mutex trava;
    controle_.SetFabricaGrupo([&](int i) -> std::unique_ptr<CQHCheckBase> {
        class Grupo : public GrupoOrdem {
        public:
            // No counter, so the sequential run cannot get stuck; group 2 alone answers -7, and
            // only after it has added its lines.
            Grupo(int i, std::vector<int>* e, std::mutex* t)
                : GrupoOrdem(i, nullptr, i == 2 ? -7 : 0), i_(i), e_(e), t_(t) {}
            long Executa(const _REG_QH_FILTRO_CHECKPS& f) override {
                {
                    // In the parallel run the groups add to the vector from several threads.
                    std::lock_guard<std::mutex> g(*t_);
                    e_->push_back(i_);
                }
                return GrupoOrdem::Executa(f);
            }
            int i_;
            std::vector<int>* e_;
            std::mutex* t_;
        };
        return std::make_unique<Grupo>(i, &executados, &trava);
    });
    EXPECT_EQ(controle_.ExecutaParalelo(Filtro("1111111"), &saida_), -7);
    EXPECT_EQ(saida_.Quantidade, 0u);
    // Only the count is checked, as the threads may get here in any order; the sequential run
    // below has a fixed one.
    EXPECT_EQ(executados.size(), 7u);
    executados.clear();
    EXPECT_EQ(controle_.ExecutaSequencial(Filtro("1111111"), &saida_), -7);
    EXPECT_EQ(saida_.Quantidade, 0u);
    EXPECT_EQ(executados, (std::vector<int>{0, 1, 2}));
}

TEST(CopiaListaMensagensCheck, EmptyTextsAndRepeatedTexts) {
    T_Lista<CQHDadosTipoMensagem> lista;
    for (const auto& [tipo, texto] :
         std::vector<std::pair<uint8_t, std::string>>{{1, ""}, {0, "x"}, {0, "x"}}) {
        CQHDadosTipoMensagem m;
        m.SetTipoMensagem(tipo);
        m.SetMensagem(texto);
        lista.Adiciona(m);
    }
    _REG_QH_LISTA_TIPO_MENSAGEMPS saida{};
    ASSERT_EQ(CQHControleCheck::CopiaListaMensagensCheck(lista, &saida), 0);
    ASSERT_EQ(saida.Quantidade, 3u);
    EXPECT_EQ(saida.Lista[0].TamanhoMensagem, 0u);
    EXPECT_EQ(saida.Lista[0].Mensagem, nullptr);
    EXPECT_EQ(saida.Lista[0].TipoMensagem, 1);
    // The length counts the terminator: "x" gives 2, while an empty text gives 0 and a null
    // pointer, not a length of 1.
    EXPECT_EQ(saida.Lista[2].TamanhoMensagem, 2u);
    EXPECT_EQ(Saida(&saida), (L{"1 <none>", "0 x", "0 x"}));
}

}  // namespace
