/*
 * Checks the document dialog with a real engine, a fake store of documents and a second, non-local
 * database base standing for the server. Each test usually stores a document, starts the engine
 * through IniciaMotor, opens the dialog and confirms or cancels it. The results are read from the
 * coupon, the engine's current window and next activity, the messages shown and the situation of
 * the stored document. Parameterised tests cover the three opening variants and the refusals that
 * depend on the situation.
 */
#include "vbtelas/venda/ModeloEmissaoPVDAV.h"

#include <gtest/gtest.h>

#include <fstream>

#include "vbtelas/venda/EmissaoCupomTeste.h"
#include "vbtelas/venda/PVDAVTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloEmissaoPVDAV;

class ModeloEmissaoPVDAVTest : public EmissaoCupomTeste {
protected:
    static constexpr uint64_t kChave = 0x0000000100000001ull;

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // setup would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        docs = InstalaPVDAVTeste(instala);
        // Append mode keeps the messages already in the file, and binary mode writes the CR LF
        // pairs exactly as given.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app)
            << "000262 Mensagem 262\r\n000264 Mensagem 264\r\n"
            << "000265 Mensagem 265\r\n000266 Mensagem 266\r\n";
    }
    void IniciaMotor() {
        Inicia();
        // Marked as not local before Inicializa, so that the base is started as the server's. The
        // dialog gets these connections, not the engine's.
        servidor.SetBaseLocal(false);
        ASSERT_EQ(servidor.Inicializa("EMP01", kUsuario, 1), 0);
    }
    // Stores a one-item document under kChave, replacing any earlier one. The reference returned
    // is to the stored copy, so later changes through it alter what the engine will find.
    CQHDadosPVDAV& Documento(uint8_t tipo = 1, uint8_t situacao = 1) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(kChave);
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(situacao);
        d.SetPonteiroFilial(kFilial);
        d.SetDataGravacao(20261214);
        d.SetPonteiroCondicaoPagto(kCondicao);
        d.SetVlrTotalAPagar(V(199));
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(kProduto);
        i.SetTipoProdutoServico('P');
        i.SetQuantidade(V(100));
        i.SetVlrUnitario(V(199));
        i.SetVlrFinalItem(V(199));
        d.AdicionaItem(i);
        docs->documentos[kChave] = d;
        return docs->documentos[kChave];
    }
    std::unique_ptr<M> Abre(uint8_t tipos = 1, bool emissao = true) {
        auto m = std::make_unique<M>(*motor, servidor.GetConexoes(), tipos, emissao);
        m->Abre(Janela());
        return m;
    }
    // An arbitrary non-null handle: the tests compare it with GetWndAtual, which gives null once
    // the dialog has been popped.
    static JanelaTela Janela() { return reinterpret_cast<JanelaTela>(0x1234); }
    // Reads the store afresh, so it shows a situation changed by the engine as well as the one
    // first set.
    uint8_t Situacao() { return docs->documentos[kChave].GetSituacao(); }

    std::shared_ptr<CDocumentosPVDAVTeste> docs;
    CQHBaseParaRotinas servidor;
};

// One way of opening the dialog and what must follow from it: the texts, the mask of refused
// situations and the engine operation.
struct CasoAtividade {
    const char* nome;
    uint8_t tipos;
    bool emissao;
    const char* titulo;
    const char* botao;
    uint8_t negadas;
    C::QHOperacaoEmissorExecutada operacao;
};

class AtividadePVDAV : public ModeloEmissaoPVDAVTest,
                       public ::testing::WithParamInterface<CasoAtividade> {};

TEST_P(AtividadePVDAV, TituloBotaoSituacoesEOperacao) {
    const CasoAtividade& caso = GetParam();
    IniciaMotor();
    auto m = Abre(caso.tipos, caso.emissao);
    EXPECT_EQ(m->GetTitulo(), caso.titulo);
    EXPECT_EQ(m->GetTextoBotao(), caso.botao);
    EXPECT_EQ(m->GetSituacaoNegada(), caso.negadas);
    EXPECT_EQ(m->GetTipoChave(), caso.tipos);
    EXPECT_EQ(m->GetPonteiroFilial(), Cupom().GetPonteiroFilial());
    EXPECT_EQ(motor->GetOperacaoExecutada(), caso.operacao);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

// The masks are sums of situation bits: 8 + 16 + 32 = 56 when emitting, and 2 more, 58, when
// printing, because a printed DAV is refused there.
INSTANTIATE_TEST_SUITE_P(
    ModeloEmissaoPVDAV, AtividadePVDAV,
    ::testing::Values(CasoAtividade{"PreVenda9", 1, true, "Emissão de Pré-Venda", "Emitir", 56,
                                    C::OperacaoEmissaoPVDAV},
                      CasoAtividade{"DAV10", 6, true, "Emissão de DAV/DAV-OS", "Emitir", 56,
                                    C::OperacaoEmissaoPVDAV},
                      CasoAtividade{"ImpressaoDAV18", 6, false, "Relatório Gerencial de DAV/DAV-OS",
                                    "Imprimir (F9)", 58, C::OperacaoImpressaoDAV}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModeloEmissaoPVDAVTest, ChaveNaoEncontradaAvisa264EMantemOsCampos) {
    CQHDadosPVDAV& d = Documento();
    d.SetPonteiroCliente(3);
    d.SetPonteiroVendedor(4);
    IniciaMotor();
    auto m = Abre();
    // Fills the fields first, so that the key 0 that follows has something it could wrongly clear.
    ASSERT_TRUE(m->SaiChave(kChave, d));
    // The key field gives 0 for a key it does not find.
    EXPECT_FALSE(m->SaiChave(0, CQHDadosPVDAV()));
    EXPECT_EQ(m->GetExibicao().cliente, 3u);
    EXPECT_EQ(m->GetExibicao().vendedor, 4u);
    EXPECT_EQ(m->GetExibicao().data, 20261214u);
    EXPECT_EQ(m->GetExibicao().valor.int64, V(199).int64);
    EXPECT_FALSE(m->Confirma(0, Janela()));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{264}));
    // The warning does not close the dialog, and the document is untouched because the engine was
    // never called.
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    EXPECT_EQ(Situacao(), 1);
}

TEST_F(ModeloEmissaoPVDAVTest, CancelarNaoDeixaProximaAtividade) {
    IniciaMotor();
    auto m = Abre();
    // Starts from another activity, so the check below proves that Cancela overwrites it.
    motor->SetProximaAtividade(C::AtividadeFinalizacaoVenda);
    m->Cancela();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloEmissaoPVDAVTest, ImportacaoFechaComPagamentoEmSeguida) {
    Documento();
    IniciaMotor();
    auto m = Abre();
    ASSERT_TRUE(m->Confirma(kChave, Janela()))
        << servidor.GetConexoes()->GetUltimoErro()->GetCodigoErro();
    // The engine itself chooses payment as the next step; the dialog only closes.
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeFinalizacaoVenda);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), kChave);
    // Situation 8 is one of those in kNegadasEmissao, so the key field's mask now excludes this
    // document from another emission.
    EXPECT_EQ(Situacao(), 8);
}

TEST_F(ModeloEmissaoPVDAVTest, ImportacaoComCupomAbertoMostra265EFicaComAChave) {
    Documento();
    IniciaMotor();
    // With a coupon marked as open, the engine must refuse the import with 265 instead of
    // replacing the sale in progress.
    Cupom().SetCupomFiscalAberto(1);
    auto m = Abre();
    EXPECT_FALSE(m->Confirma(kChave, Janela()));
    EXPECT_EQ(servidor.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 265u);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{265}));
    // The key is kept although the import failed, and the window stays current for a new attempt.
    EXPECT_EQ(m->GetChave(), kChave);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    EXPECT_EQ(Situacao(), 1);
}

// A refused import leaves no key in the coupon, no recovery file and the
// document's situation as it was, through a retry and the cancel after it.
struct CasoRecusa {
    const char* nome;
    // Both the situation the document starts with and the one it must still have after each
    // refusal.
    uint8_t situacao;
    uint32_t aviso;
};

class RecusaNoDialogo : public ModeloEmissaoPVDAVTest,
                        public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaNoDialogo, TentarDeNovoECancelarNaoDeixamRastro) {
    const CasoRecusa& caso = GetParam();
    Documento(1, caso.situacao);
    IniciaMotor();
    auto m = Abre();
    // The second attempt would expose a key or file left by the first, for instance by failing
    // with a different error.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        EXPECT_FALSE(m->Confirma(kChave, Janela())) << tentativa;
        EXPECT_EQ(servidor.GetConexoes()->GetUltimoErro()->GetCodigoErro(), caso.aviso);
        EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
        EXPECT_FALSE(ExisteArquivo());
        EXPECT_EQ(Situacao(), caso.situacao);
        EXPECT_EQ(motor->GetWndAtual(), Janela());
    }
    // Cancelling after the refusals must not write anything either, so the same three traces are
    // checked again.
    m->Cancela();
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Situacao(), caso.situacao);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

// Situation 2 is not in the emission mask, since 2 & 56 is 0, so the key field's mask does not
// exclude a printed pre-sale and the engine has to refuse it. Situation 8 is in the mask, yet the
// engine refuses it too when given the key directly.
INSTANTIATE_TEST_SUITE_P(ModeloEmissaoPVDAV, RecusaNoDialogo,
                         ::testing::Values(CasoRecusa{"PreVendaImpressa262", 2, 262},
                                           CasoRecusa{"JaNumCupom266", 8, 266}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
