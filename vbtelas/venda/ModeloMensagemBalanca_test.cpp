/*
 * Exercises ModeloMensagemBalanca, which lets a cashier type a weight by hand, alone or with a
 * supervisor's approval. Cenario stands in for the permission check, the authorisation and the
 * weight entry, and counts the calls to the last two, so a test sees both the answer and the path
 * taken to it. The fixture redirects the registry to a temporary folder, and ApresentadorFalso
 * collects the message boxes that the tests compare by number.
 */
#include "vbtelas/venda/ModeloMensagemBalanca.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

namespace {

constexpr uint32_t kCaixa = 3;
constexpr uint32_t kSupervisor = 5;

// The messages file of the tree, so boxes carry their numbers.
class ModeloMensagemBalancaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable is set before the write below, so that the value goes to the temporary
        // folder.
        setenv("VB_REGISTRY", pasta_.Caminho().c_str(), 1);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
    }

    PastaTemporaria pasta_;
    ApresentadorFalso apresentador;
};

struct Cenario {
    std::set<uint32_t> permitidos;
    CQHTelaEmissaoCupom::Autorizacao autorizacao;
    // Left empty, it plays a weight entry that was cancelled.
    std::optional<CY> peso;
    int autorizacoes = 0;
    int entradas = 0;

    // The three lambdas capture this and read the fields when called. The Cenario must therefore
    // outlive the model, and a field changed after construction still counts.
    ModeloMensagemBalanca::Seams Seams() {
        ModeloMensagemBalanca::Seams s;
        s.podeInformar = [this](uint32_t u) { return permitidos.count(u) > 0; };
        s.autoriza = [this] {
            ++autorizacoes;
            return autorizacao;
        };
        s.informaPeso = [this] {
            ++entradas;
            return peso;
        };
        return s;
    }
};

TEST_F(ModeloMensagemBalancaTeste, UserWithTheRightTypesTheWeightWithoutSupervisor) {
    Cenario c;
    c.permitidos = {kCaixa};
    // CY holds four decimals, so 7500 stands for 0.7500.
    c.peso = CyDe(7500);
    ModeloMensagemBalanca m(kCaixa, c.Seams());
    EXPECT_TRUE(m.Informa(nullptr));
    EXPECT_EQ(c.autorizacoes, 0);
    EXPECT_EQ(m.GetRespostaBalanca().resposta, 1);
    EXPECT_EQ(m.GetRespostaBalanca().peso.int64, 7500);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(ModeloMensagemBalancaTeste, SupervisorDecidesForAUserWithoutTheRight) {
    struct Caso {
        const char* nome;
        bool inicializado, ok, supervisorPode;
        bool fecha;
        int32_t mensagem;
    };
    const Caso casos[] = {
        {"authorised", true, true, true, true, 0},
        {"supervisor lacks the right", true, true, false, false, 158},
        {"authorisation cancelled", true, false, true, false, 0},
        {"authorisation not set up", false, false, true, false, 0},
    };
    for (const Caso& k : casos) {
        // The presenter is shared by all rows, so boxes of an earlier row would spoil the counts
        // below.
        apresentador.caixas.clear();
        Cenario c;
        if (k.supervisorPode) c.permitidos = {kSupervisor};
        c.autorizacao = {k.inicializado, k.ok, kSupervisor};
        c.peso = CyDe(12500);
        ModeloMensagemBalanca m(kCaixa, c.Seams());
        EXPECT_EQ(m.Informa(nullptr), k.fecha) << k.nome;
        EXPECT_EQ(c.autorizacoes, 1) << k.nome;
        // The weight is asked for after approval: a refused row must end with no entry at all.
        EXPECT_EQ(c.entradas, k.fecha ? 1 : 0) << k.nome;
        EXPECT_EQ(m.GetResposta(), k.fecha ? 1 : 2) << k.nome;
        if (k.mensagem) {
            ASSERT_EQ(apresentador.caixas.size(), 1u) << k.nome;
            EXPECT_EQ(apresentador.caixas[0].numero, k.mensagem);
        } else {
            EXPECT_TRUE(apresentador.caixas.empty()) << k.nome;
        }
    }
}

TEST_F(ModeloMensagemBalancaTeste, CancelledWeightEntryKeepsTheMessageOpen) {
    Cenario c;
    c.permitidos = {kCaixa};
    // peso stays empty here, so the entry counts as cancelled although the cashier has the right.
    ModeloMensagemBalanca m(kCaixa, c.Seams());
    EXPECT_FALSE(m.Informa(nullptr));
    EXPECT_EQ(m.GetResposta(), 2);
    // A new reading replaces answer 2 by 0 with weight 0, and cancelling afterwards sets 2 again.
    m.NovaLeituraEscolhida();
    EXPECT_EQ(m.GetRespostaBalanca().resposta, 0);
    EXPECT_EQ(m.GetRespostaBalanca().peso.int64, 0);
    m.Cancela();
    EXPECT_EQ(m.GetRespostaBalanca().resposta, 2);
}

TEST_F(ModeloMensagemBalancaTeste, ZeroWeightIsRefusedWith626) {
    EXPECT_FALSE(ModeloMensagemBalanca::ConfirmaPeso(CyDe(0), nullptr));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 626);
    EXPECT_TRUE(ModeloMensagemBalanca::ConfirmaPeso(CyDe(7500), nullptr));
    // The list was not cleared, so a count still at 1 shows that 0.7500 raised no box.
    EXPECT_EQ(apresentador.caixas.size(), 1u);
}

}  // namespace
