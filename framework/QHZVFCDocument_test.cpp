/*
 * Checks how the base document turns notices into view calls and how it finishes saves.
 * DocumentoTeste logs which storing hook ran, and two recording views show who was told and in
 * what order. Notices go in through TrataNotificacao or, for saves, FinalizaNotificacao; the tests
 * then compare the logs with the state of the holder and the list. The fake frame supplies the
 * active view, without which a finished save is dropped.
 */
#include "framework/QHZVFCDocument.h"

#include <gtest/gtest.h>

#include "framework/FrameworkTeste.h"
#include "framework/QHZVFCPrograma.h"

namespace {

using Chamadas = std::vector<std::string>;

// Overrides the storing hooks except GuardaRegistrosResultado, so the base's own handling of a
// list saved with a result is what runs.
class DocumentoTeste : public CQHZVFCDocument {
public:
    DocumentoTeste() { SetDadosAtual(std::make_unique<DadosInt>()); }
    void GuardaRegistro(CQHZVFCDados* d) override {
        guardados.push_back(static_cast<DadosInt*>(d)->m_atual.valor);
    }
    void GuardaRegistroResultado(CQHZVFCDados*, int32_t r) override { resultados.push_back(r); }
    // The count is stored negated to keep a list save apart from a single record's value in the
    // same log.
    void GuardaRegistros(int n, CQHZVFCDados* const*) override { guardados.push_back(-n); }
    int Atual() const { return static_cast<DadosInt*>(GetDadosAtual())->m_atual.valor; }
    std::vector<int> guardados;
    std::vector<int32_t> resultados;
};

class DocumentoFC : public ::testing::Test {
protected:
    void SetUp() override {
        CQHZVFCPrograma::Define(&programa);
        visao.SetDocument(&documento);
        outra.SetDocument(&documento);
        moldura.documento = &documento;
    }
    void TearDown() override {
        // Both views leave while the document is alive. The document is a plain member, so losing
        // its last view must not delete it.
        documento.RemoveView(&visao);
        documento.RemoveView(&outra);
        CQHZVFCPrograma::Define(nullptr);
    }
    // Builds a finished save as a worker would deliver it. The error number 77 is set for good
    // results too, where it has no effect on the checks.
    std::unique_ptr<AvisoGravado> Gravado(int32_t resultado, int valor) {
        auto aviso = std::make_unique<AvisoGravado>();
        aviso->resultado = resultado;
        aviso->numeroErro = 77;
        auto dados = std::make_unique<DadosInt>();
        dados->m_atual.valor = valor;
        aviso->dados = std::move(dados);
        return aviso;
    }

    CQHZVFCPrograma programa;
    MolduraFalsa moldura;
    DocumentoTeste documento;
    VisaoTeste visao;
    VisaoTeste outra;
};

TEST_F(DocumentoFC, NoticesReachEveryViewButTheSender) {
    // The sender already shows its own change, so only the second view is called.
    documento.TrataNotificacao(&visao, NOTIFICA_INICIALIZA, nullptr);
    EXPECT_EQ(visao.chamadas, Chamadas{});
    EXPECT_EQ(outra.chamadas, Chamadas{"Inicializa"});
}

TEST_F(DocumentoFC, EachNoticeTypeBecomesOneViewOperation) {
    const std::vector<std::pair<int, std::string>> casos = {
        {NOTIFICA_INCLUSAO, "Inclusao"},         {NOTIFICA_INICIALIZA, "Inicializa"},
        {NOTIFICA_FINALIZA, "Finaliza"},         {NOTIFICA_FECHA_EMPRESA, "FechaEmpresa"},
    };
    for (const auto& [tipo, operacao] : casos) {
        // Cleared on each pass, so every comparison sees the call of one notice alone.
        visao.chamadas.clear();
        documento.TrataNotificacao(nullptr, tipo, nullptr);
        EXPECT_EQ(visao.chamadas, Chamadas{operacao}) << tipo;
    }
    visao.chamadas.clear();
    // 99 is no known type and has to pass through without a view call, like the types before it.
    for (int tipo : std::vector<int>{NOTIFICA_EXIBE, NOTIFICA_EMPRESA_ABERTA, NOTIFICA_LIMPA, NOTIFICA_COLETA, 99})
        documento.TrataNotificacao(nullptr, tipo, nullptr);
    // Types the views answer elsewhere, and a type without notice record.
    documento.TrataNotificacao(nullptr, NOTIFICA_CARREGADOS, nullptr);
    EXPECT_EQ(visao.chamadas, Chamadas{});
}

TEST_F(DocumentoFC, LoadedRecordsFillTheHolderAndTheList) {
    RegistroInt a{1}, b{2}, c{3};
    AvisoRegistro um;
    um.posicao = 4;
    um.registro = &a;
    // The record is copied into the holder before the views are told, and they receive the
    // position 4, not the record.
    documento.TrataNotificacao(nullptr, NOTIFICA_CARREGADOS, &um);
    EXPECT_EQ(documento.Atual(), 1);
    EXPECT_EQ(visao.chamadas, Chamadas{"Registro 4"});

    AvisoRegistros varios;
    varios.registros = {&b, &c};
    documento.TrataNotificacao(nullptr, NOTIFICA_CARREGADOS, &varios);
    // With several records the list takes both, 2 and 3, and the holder ends with the last one.
    EXPECT_EQ(documento.Atual(), 3);
    ASSERT_EQ(documento.GetListaRegistros().size(), 2u);
    EXPECT_EQ(static_cast<DadosInt*>(documento.GetListaRegistros()[0].get())->m_atual.valor, 2);

    AvisoRegistros nenhum;
    documento.TrataNotificacao(nullptr, NOTIFICA_CARREGADOS, &nenhum);
    EXPECT_TRUE(documento.GetListaRegistros().empty());
    // An empty load clears the list but leaves the holder on 3.
    EXPECT_EQ(documento.Atual(), 3);
}

TEST_F(DocumentoFC, CopyNoticeOffersADuplicate) {
    RegistroInt a{9};
    static_cast<DadosInt*>(documento.GetDadosAtual())->SetDados(&a);
    // No notice is supplied: the dispatcher itself makes one from the current holder, hence the 9.
    documento.TrataNotificacao(nullptr, NOTIFICA_COPIA, nullptr);
    EXPECT_EQ(visao.chamadas, Chamadas{"Copia 9"});
}

TEST_F(DocumentoFC, SelectionRequestReachesTheViews) {
    PedidoSelecao pedido;
    pedido.valor1 = 3;
    pedido.valor2 = 4;
    documento.TrataNotificacao(nullptr, NOTIFICA_SELECAO, &pedido);
    EXPECT_EQ(visao.chamadas, Chamadas{"Selecao 3,4"});
}

// Zero means stored as sent, so GuardaRegistro gets 5. A positive result such as 8 goes to
// GuardaRegistroResultado instead, and value 6 never reaches the first log.
TEST_F(DocumentoFC, FinishedSavesByResult) {
    documento.FinalizaNotificacao(Gravado(0, 5));
    documento.FinalizaNotificacao(Gravado(8, 6));
    EXPECT_EQ(documento.guardados, std::vector<int>{5});
    EXPECT_EQ(documento.resultados, std::vector<int32_t>{8});
    EXPECT_EQ(visao.chamadas, (Chamadas{"Gravado", "GravadoResultado 8"}));
}

TEST_F(DocumentoFC, ListSaveWithResultReplacesTheList) {
    auto aviso = std::make_unique<AvisoGravados>();
    // A positive result keeps the save from being fatal and selects the path that takes the list
    // from the notice, in the notice's order.
    aviso->resultado = 2;
    for (int v : {7, 8, 9}) {
        auto d = std::make_unique<DadosInt>();
        d->m_atual.valor = v;
        aviso->dados.push_back(std::move(d));
    }
    documento.FinalizaNotificacao(std::move(aviso));
    ASSERT_EQ(documento.GetListaRegistros().size(), 3u);
    EXPECT_EQ(static_cast<DadosInt*>(documento.GetListaRegistros()[2].get())->m_atual.valor, 9);
    // The text gives the number of records first and the result second.
    EXPECT_EQ(visao.chamadas, Chamadas{"GravadosResultado 3,2"});
}

TEST_F(DocumentoFC, NegativeListResultLeavesTheListAsItWas) {
    documento.GetListaRegistros().push_back(std::make_unique<DadosInt>());
    std::unique_ptr<CQHZVFCDados> d = std::make_unique<DadosInt>();
    // The same holder is offered twice, so a replaced list would have two entries; the single one
    // left shows that nothing was taken over.
    CQHZVFCDados* dados[] = {d.get(), d.get()};
    documento.GuardaRegistrosResultado(2, dados, -1);
    EXPECT_EQ(documento.GetListaRegistros().size(), 1u);
}

TEST_F(DocumentoFC, FailedSaveRaisesTheFrameworkError) {
    try {
        documento.FinalizaNotificacao(Gravado(-5, 1));
        FAIL() << "no error";
    } catch (const CQHZVFCException& erro) {
        EXPECT_EQ(erro.resultado, -5);
        EXPECT_EQ(erro.numero, 77);
        EXPECT_EQ(erro.fonte, "QHZVFCDocument");
        // Source and line are part of the error record's contract here, so this fails if the
        // document reports other values.
        EXPECT_EQ(erro.linha, 309);
    }
    EXPECT_TRUE(documento.guardados.empty());
}

TEST_F(DocumentoFC, SaveNoticeWithoutActiveViewIsFreedWithoutTouchingTheDocument) {
    moldura.visaoAtiva = false;
    // Result 0 would normally store the value 5 and tell the views, so the empty logs come from
    // the missing active view alone.
    documento.FinalizaNotificacao(Gravado(0, 5));
    EXPECT_TRUE(documento.guardados.empty());
    EXPECT_TRUE(visao.chamadas.empty());
}

TEST_F(DocumentoFC, WithoutWorkerHandOverDoesNothing) {
    // The base offers no worker, so initialising leaves the thread null, and both ways of handing
    // over must cope with that without posting anything.
    documento.OnInicializa();
    EXPECT_EQ(documento.GetThread(), nullptr);
    documento.EnviaRegistro(documento.GetDadosAtual());
    documento.EnviaRegistros();
    EXPECT_TRUE(moldura.postados.empty());
}

TEST_F(DocumentoFC, NewRecordClearsHolderAndList) {
    RegistroInt a{4};
    static_cast<DadosInt*>(documento.GetDadosAtual())->SetDados(&a);
    documento.SetModoLista(true);
    documento.GetListaRegistros().push_back(std::make_unique<DadosInt>());
    // Goes through the dispatcher, which empties the holder and the list before the views hear of
    // the new record.
    documento.Incluir();
    EXPECT_EQ(documento.Atual(), 0);
    EXPECT_TRUE(documento.GetListaRegistros().empty());
    EXPECT_EQ(visao.chamadas, Chamadas{"Inclusao"});
}

}  // namespace
