/*
 * Checks the record registry by itself and then the list document built on it, with no server or
 * real message box. RegistroContado computes records from their keys and logs the size of each
 * read, so cache hits show as reads that did not happen. DocumentoListaTeste stands in for the
 * save, with a result the test can set. The fixture joins that document to a recording view and a
 * fake presenter whose queued answers settle the question about abandoning.
 */
#include "framework/QHZVFCDocumentSemThreadTempl.h"

#include <gtest/gtest.h>

#include "framework/FrameworkTeste.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVRegistroClasse.h"
#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

namespace {

struct Registro64 {
    uint64_t chave = 0;
    int valor = 0;
    bool operator!=(const Registro64& o) const { return chave != o.chave || valor != o.valor; }
};

// Reads a record as its key times ten, and counts the reads.
class RegistroContado : public CQHZVRegistroClasse<uint64_t, Registro64> {
public:
    // A value of ten times the key tells a record that was read from one that was added: key 99
    // would read as 990, not 5.
    long LeRegistros(int quantidade, const uint64_t* chaves, Registro64* registros) override {
        leituras.push_back(quantidade);
        for (int i = 0; i < quantidade; ++i) registros[i] = {chaves[i], static_cast<int>(chaves[i] * 10)};
        return 0;
    }
    uint64_t GetChave(const Registro64& r) const override { return r.chave; }
    std::vector<int> leituras;
};

// Keys start at 1 because the document takes key 0 for a record not yet saved. Position p
// therefore holds key p + 1, so position 10 reads as 110.
std::vector<uint64_t> Chaves(int n) {
    std::vector<uint64_t> chaves;
    for (int i = 0; i < n; ++i) chaves.push_back(static_cast<uint64_t>(i + 1));
    return chaves;
}

TEST(CQHZVRegistroClasse, ReadsInBlocksOfFiftyOnDemand) {
    RegistroContado registro;
    const auto chaves = Chaves(120);
    registro.AlocaRegistros(120, chaves.data());
    // Position 120 is one past the end: it gives null and must not cause a read.
    EXPECT_EQ(registro.GetRegistro(120), nullptr);
    EXPECT_TRUE(registro.leituras.empty());
    ASSERT_NE(registro.GetRegistro(0), nullptr);
    EXPECT_EQ(registro.GetRegistro(10)->valor, 110);
    EXPECT_EQ(registro.leituras, std::vector<int>{50});
    // A block from 40 collects only what is not cached: 50..89.
    registro.GetRegistro(60);
    // Position 40 is among the first fifty records, already read, so the log still holds two
    // reads; the same goes for 45.
    registro.GetRegistro(40);
    EXPECT_EQ(registro.leituras, (std::vector<int>{50, 50}));
    registro.GetRegistro(45);
    EXPECT_EQ(registro.leituras.size(), 2u);
}

TEST(CQHZVRegistroClasse, CacheOverwritesTheOldestSlotsFirst) {
    RegistroContado registro;
    const auto chaves = Chaves(600);
    registro.AlocaRegistros(600, chaves.data());
    // Ten reads of fifty fill the cache with positions 0 to 449 and on to 499.
    for (int p = 0; p < 500; p += 50) registro.GetRegistro(p);
    EXPECT_EQ(registro.leituras.size(), 10u);
    registro.GetRegistro(500);  // the 11th block takes the slots of 0..49
    // Position 50 is still cached, so the count stays at 11. Position 0 lost its slot to the block
    // of 500 and costs a twelfth read.
    registro.GetRegistro(50);
    EXPECT_EQ(registro.leituras.size(), 11u);
    registro.GetRegistro(0);
    EXPECT_EQ(registro.leituras.size(), 12u);
}

TEST(CQHZVRegistroClasse, ReloadEmptiesTheCache) {
    RegistroContado registro;
    const auto chaves = Chaves(10);
    registro.AlocaRegistros(10, chaves.data());
    registro.GetRegistro(0);
    registro.AlocaRegistros(10, chaves.data());
    registro.GetRegistro(0);
    // Each read asks for 10 records, not 50, because the list ends there. The second one shows
    // that even the same keys do not keep old copies.
    EXPECT_EQ(registro.leituras, (std::vector<int>{10, 10}));
}

TEST(CQHZVRegistroClasse, AddFindAndReplace) {
    RegistroContado registro;
    const auto chaves = Chaves(3);
    registro.AlocaRegistros(3, chaves.data());
    const Registro64 novo{99, 5};
    registro.AdicionaRegistro(99, &novo);
    EXPECT_EQ(registro.GetPosicao(99), 3);
    EXPECT_EQ(registro.GetRegistro(3)->valor, 5);
    // The added record is served from the cache without a read, although no other record was
    // loaded.
    EXPECT_TRUE(registro.leituras.empty());
    registro.SubstituiRegistro(99, {99, 6});
    EXPECT_EQ(registro.GetRegistro(3)->valor, 6);
    EXPECT_EQ(registro.GetPosicao(1234), -1);
}

using DocumentoLista = CQHZVFCDocumentSemThreadTempl<CQHZVFCDocument, RegistroContado, Registro64>;

class DocumentoListaTeste : public DocumentoLista {
public:
    // Plays the server: a record with key 0 receives 500, which is outside the keys 1 to 5 of the
    // fixture. The key is written into the document's own holder, so it has to reach the notice
    // through the later duplicate.
    ResultadoGravacao GravaRegistro(CQHZVFCDados& dados) override {
        ++gravacoes;
        auto& holder = static_cast<Dados&>(dados);
        if (holder.m_atual.chave == 0) holder.m_atual.chave = 500;
        ResultadoGravacao r;
        r.resultado = resultado;
        return r;
    }
    int gravacoes = 0;
    int32_t resultado = 0;
};

class Template : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is pointed at the temporary folder before the first write, so the message
        // folder's setting is stored there.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        moldura.documento = &documento;
        visao.SetDocument(&documento);
        const auto chaves = Chaves(5);
        documento.GetRegistro().AlocaRegistros(5, chaves.data());
    }
    void TearDown() override {
        // The view is detached and the program pointer cleared while the members they refer to
        // still exist.
        documento.RemoveView(&visao);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }
    DocumentoLista::Dados& Atual() { return *documento.GetDadosClasse(); }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CQHZVFCPrograma programa;
    MolduraFalsa moldura;
    DocumentoListaTeste documento;
    VisaoTeste visao;
};

TEST_F(Template, WithEditingFlagClearNothingIsAsked) {
    // Only m_atual changes, so the holder differs from its reference, yet the clear editing flag
    // ends the check before any comparison.
    Atual().m_atual.valor = 77;
    EXPECT_TRUE(documento.ConfirmaAbandono());
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(Template, ChangedRecordAsks185NoByDefault) {
    documento.SetEditando(true);
    EXPECT_TRUE(documento.ConfirmaAbandono());
    EXPECT_TRUE(apresentador.caixas.empty());
    Atual().m_atual.valor = 77;
    // With no answer queued, the fake's reply is not IDYES, and anything but IDYES keeps the
    // record.
    EXPECT_FALSE(documento.ConfirmaAbandono());
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 185);
    EXPECT_EQ(apresentador.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    apresentador.respostas.push_back(IDYES);
    EXPECT_TRUE(documento.ConfirmaAbandono());
}

TEST_F(Template, RefusedSwitchRestoresTheSendersSelection) {
    VisaoTeste remetente;
    remetente.SetDocument(&documento);
    documento.SetEditando(true);
    Atual().m_atual.valor = 77;
    PedidoSelecao pedido;
    // Starts as true so that the false expected below can only come from the refusal.
    pedido.aceito = true;
    documento.TrataNotificacao(&remetente, NOTIFICA_SELECAO, &pedido);
    EXPECT_FALSE(pedido.aceito);
    EXPECT_EQ(remetente.chamadas, std::vector<std::string>{"RestauraSelecao"});
    // The other view hears nothing, because the refusal returns before the notice is passed on.
    EXPECT_TRUE(visao.chamadas.empty());
    apresentador.respostas.push_back(IDYES);
    documento.TrataNotificacao(&remetente, NOTIFICA_SELECAO, &pedido);
    EXPECT_TRUE(pedido.aceito);
    EXPECT_EQ(Atual().m_atual.valor, 0);
    // The views are emptied before they receive the selection, so the new one lands on blank
    // fields.
    EXPECT_EQ(visao.chamadas, (std::vector<std::string>{"Inclusao", "Selecao 0,0"}));
    documento.RemoveView(&remetente);
}

TEST_F(Template, SavingANewRecordAppendsItsKey) {
    // The reference keeps key 0, which makes this a new record. The save gives it 500, and the
    // sixth key goes to position 5.
    Atual().m_atual = {0, 3};
    documento.EnviaRegistros();
    EXPECT_EQ(documento.gravacoes, 1);
    EXPECT_EQ(documento.GetRegistro().GetQuantidade(), 6);
    EXPECT_EQ(documento.GetRegistro().GetPosicao(500), 5);
}

TEST_F(Template, SavingAnExistingRecordReplacesItsCachedCopyOnly) {
    // Loads the record first, so that there is a cached copy to replace. Without the replacement
    // the last check would still find 10.
    documento.GetRegistro().GetRegistro(0);
    Atual().m_referencia = {1, 10};
    Atual().m_atual = {1, 12};
    documento.EnviaRegistros();
    EXPECT_EQ(documento.GetRegistro().GetQuantidade(), 5);
    EXPECT_EQ(documento.GetRegistro().GetRegistro(0)->valor, 12);
}

TEST_F(Template, FailedSaveIsFatal) {
    documento.resultado = -3;
    Atual().m_atual = {0, 3};
    EXPECT_THROW(documento.EnviaRegistros(), CQHZVFCException);
    // The holder already carries key 500 by now, but the exception comes before GuardaRegistro, so
    // the list keeps its five keys.
    EXPECT_EQ(documento.GetRegistro().GetQuantidade(), 5);
}

}  // namespace
