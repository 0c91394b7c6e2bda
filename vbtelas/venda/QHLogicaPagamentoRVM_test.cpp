// The manual-sale payment (12158): the payment logic in its manual-sale
// variant, on an engine that runs without a printer.
#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/venda/QHLogicaPagamentoCupom.h"
#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using L = CQHLogicaPagamentoCupom;
using R = L::Resultado;

// The fixture's condition (the coupon's after a sale) and the branch's.
constexpr uint32_t kCondicaoCupom = 11;
constexpr uint32_t kCondicaoFilial = 21;

class CQHPagamentoRVMDlgTeste : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(kCondicao, kCondicaoCupom);
        mestre.SetPonteiroFormaPagto(kDinheiro);
        dados.DefineRegistro(0u, mestre);
        CQHDadosCondicaoPagto condicao;
        condicao.SetPonteiroCondicaoPagto(kCondicaoFilial);
        CQHDadosCondicaoPagtoParcela parcela;
        parcela.SetPercentualParcela(V(10000));
        condicao.AdicionaParcela(parcela);
        dados.DefineRegistro(kCondicaoFilial, condicao);
        // No permission at all: the manual sale does not ask for one.
        dados.DefineRegistro(kUsuario, CQHDadosUsuarioPermissao());
    }
    // The engine without a printer and a sale of 10,00 in its coupon.
    void Vende() {
        IniciaCartao();
        M().SetConectadoEquipamentoECF(false);
        C().SetPonteiroFilial(kFilial);
        C().SetPonteiroEmissorECF(kEmissor);
        CQHDadosCupomItem item = Item(kProduto, 100, 1000);
        ASSERT_TRUE(M().VenderItem(&item, false)) << Erro();
        logica = std::make_unique<L>(M(), M().GetConexoes(), kUsuario, L::Variante::VendaManual);
        logica->SetCondicaoVisivel([this](unsigned long c) {
            ++consultasCombo;
            return c == kCondicao || c == kCondicaoFilial;
        });
    }
    // The coupon's first payment without a condition.
    void SemCondicao() {
        if (C().GetQuantidadePagamento() > 0)
            C().GetRefPagamento(0).SetPonteiroCondicaoPagamento(0);
    }
    void DefaultFilial(uint32_t condicao, uint32_t forma = 0) {
        CQHDadosMestreFilial mf;
        mf.SetPonteiroCondicaoPagto(condicao);
        mf.SetPonteiroFormaPagto(forma);
        dados.DefineRegistro(kFilial, mf);
    }
    L::Campos& Campos() { return logica->GetCampos(); }
    int janela = 0;
    int consultasCombo = 0;
    std::unique_ptr<L> logica;
};

TEST_F(CQHPagamentoRVMDlgTeste, FormaSugeridaDaFilialSenaoDaEmpresa) {
    // The customer's form and the branch's "differentiated payment" flag
    // are not consulted.
    DefaultFilial(0, kOutro);
    Vende();
    logica->Abre(&janela);
    EXPECT_EQ(Campos().forma, kOutro);
    EXPECT_EQ(Campos().saldo.int64, V(1000).int64);
    DefaultFilial(0, 0);
    M().RefreshBuffers();
    logica->CarregarValores();
    EXPECT_EQ(Campos().forma, kDinheiro);
}

TEST_F(CQHPagamentoRVMDlgTeste, TrocoNuncaNegativoEFechaSozinhoNaOperacao22) {
    Vende();
    logica->Abre(&janela);
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoPagamento);
    EXPECT_FALSE(logica->GetBotoes().finalizarVisivel);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito) << Erro();
    EXPECT_EQ(Campos().recebido.int64, V(400).int64);
    EXPECT_EQ(Campos().troco.int64, 0);  // 4,00 - 10,00 shows 0
    EXPECT_EQ(Campos().saldo.int64, V(600).int64);
    EXPECT_EQ(M().GetWndAtual(), &janela);
    Campos().recebimento = V(900);
    ASSERT_EQ(logica->Efetivar(), R::Finalizado) << Erro();
    EXPECT_EQ(Campos().troco.int64, V(300).int64);
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoComprovantesEmitidos);
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeFinalizadoraVenda);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

TEST_F(CQHPagamentoRVMDlgTeste, ComImpressoraNaoFechaSozinho) {
    // A sale on the printer: its closing ends at 53, never at 22.
    IniciaCartao();
    VendeItem(1000);
    logica = std::make_unique<L>(M(), M().GetConexoes(), kUsuario, L::Variante::VendaManual);
    logica->SetCondicaoVisivel([](unsigned long) { return true; });
    logica->Abre(&janela);
    Campos().recebimento = V(1000);
    EXPECT_EQ(logica->Efetivar(), R::Feito) << Erro();
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoPromissoriasEmitidas);
    EXPECT_NE(M().GetProximaAtividade(), C::AtividadeFinalizadoraVenda);
    EXPECT_EQ(M().GetWndAtual(), &janela);
}

// The default condition at opening: the coupon's own, the branch's, the
// company's, none, or one the combo cannot show.
struct CasoCondicao {
    const char* nome;
    bool cupomSemCondicao;
    uint32_t filial;
    uint32_t empresa;
    unsigned long mostrada;
    int maxConsultas;
};

class CondicaoPadrao : public CQHPagamentoRVMDlgTeste,
                       public ::testing::WithParamInterface<CasoCondicao> {};

TEST_P(CondicaoPadrao, Tabela) {
    const CasoCondicao& caso = GetParam();
    mestre.SetPonteiroCondicaoPagto(caso.empresa);
    dados.DefineRegistro(0u, mestre);
    DefaultFilial(caso.filial);
    Vende();
    if (caso.cupomSemCondicao) SemCondicao();
    logica->Abre(&janela);
    EXPECT_EQ(Campos().condicao, caso.mostrada);
    EXPECT_LE(consultasCombo, caso.maxConsultas);
    if (caso.mostrada != 0) {
        EXPECT_EQ(C().GetRefPagamento(0).GetPonteiroCondicaoPagamento(), caso.mostrada);
    }
    // Reloading never applies it again.
    const int consultas = consultasCombo;
    logica->CarregarValores();
    EXPECT_EQ(Campos().condicao, caso.mostrada);
    EXPECT_EQ(consultasCombo, consultas);
}

INSTANTIATE_TEST_SUITE_P(
    CQHPagamentoRVMDlg, CondicaoPadrao,
    ::testing::Values(
        CasoCondicao{"DoCupom", false, kCondicaoFilial, kCondicaoCupom, kCondicaoCupom, 0},
        CasoCondicao{"DaFilial", true, kCondicaoFilial, kCondicaoCupom, kCondicaoFilial, 1},
        CasoCondicao{"DaEmpresa", true, 0, kCondicaoCupom, kCondicaoCupom, 1},
        CasoCondicao{"Nenhuma", true, 0, 0, 0, 0},
        // Not in the combo: it would be applied as none and looked up again
        // at every reload. The combo stays empty and nothing recurses.
        CasoCondicao{"ForaDoCombo", true, 77, 0, 0, 1}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CQHPagamentoRVMDlgTeste, TrocaDeCondicaoZeraORecebido) {
    Vende();
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito) << Erro();
    ASSERT_EQ(Campos().recebido.int64, V(400).int64);
    // The combo stays enabled after a form was entered.
    EXPECT_TRUE(logica->GetHabilitacao().condicao);
    Campos().condicao = kCondicaoFilial;
    ASSERT_TRUE(logica->CondicaoAlterada()) << Erro();
    EXPECT_EQ(C().GetVlrTotalRecebido().int64, 0);
    EXPECT_EQ(Campos().recebido.int64, 0);
    EXPECT_EQ(Campos().condicao, kCondicaoFilial);
}

TEST_F(CQHPagamentoRVMDlgTeste, PercentualDepoisDoRecebimentoEAplicado) {
    Vende();
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    const uint8_t tipo = C().GetTipoDescontoDigitado() == 2 ? 1 : 2;
    Campos().percentual = tipo == 2;
    ASSERT_TRUE(logica->PercentualAlterado()) << Erro();
    EXPECT_EQ(C().GetTipoDescontoDigitado(), tipo);
}

// A discount authorised for the document it came with must be asked for
// again once the cashier really changes the typed discount or its kind.
TEST_F(CQHPagamentoRVMDlgTeste, AutorizacaoDoDescontoCaiQuandoODescontoMuda) {
    Vende();
    logica->Abre(&janela);
    struct Caso {
        const char* nome;
        std::function<void()> muda;
        std::function<bool()> trata;
        bool limpa;
    };
    const Caso casos[] = {
        {"mesmo valor", [] {}, [this] { return logica->DescontoEspecialSaiu(); }, false},
        {"outro valor", [this] { Campos().descontoEspecial = V(100); },
         [this] { return logica->DescontoEspecialSaiu(); }, true},
        {"mesmo tipo", [] {}, [this] { return logica->PercentualAlterado(); }, false},
        {"outro tipo", [this] { Campos().percentual = !Campos().percentual; },
         [this] { return logica->PercentualAlterado(); }, true},
    };
    for (const Caso& c : casos) {
        logica->CarregarValores();
        C().SetDescontoAutorizado(1);
        c.muda();
        EXPECT_TRUE(c.trata()) << c.nome << " " << Erro();
        EXPECT_EQ(C().GetDescontoAutorizado(), c.limpa ? 0 : 1) << c.nome;
    }
}

TEST_F(CQHPagamentoRVMDlgTeste, PercentualSugeridoSoComDescontoZero) {
    mestre.SetSugerirDescontoPorcentagem(1);
    dados.DefineRegistro(0u, mestre);
    Vende();
    C().SetTipoDescontoDigitado(1);
    logica->Abre(&janela);
    EXPECT_TRUE(Campos().percentual);  // nothing typed: the company's suggestion
    C().SetDescontoEspecialDigitado(V(50));
    logica->CarregarValores();
    EXPECT_FALSE(Campos().percentual);  // the kind stored
}

TEST_F(CQHPagamentoRVMDlgTeste, HabilitacaoSemPermissoes) {
    Vende();
    logica->Abre(&janela);
    auto h = logica->GetHabilitacao();
    EXPECT_TRUE(h.condicao);
    EXPECT_TRUE(h.desconto);
    EXPECT_TRUE(h.efetuar);
    EXPECT_TRUE(h.entrada);
    Campos().forma = kCheque;  // a cheque's amount stays editable here
    EXPECT_TRUE(logica->GetHabilitacao().recebimento);
    Campos().forma = kDinheiro;
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    h = logica->GetHabilitacao();
    EXPECT_TRUE(h.condicao);
    EXPECT_FALSE(h.desconto);
    Campos().saldo = CY{};
    h = logica->GetHabilitacao();
    EXPECT_FALSE(h.efetuar || h.recebimento || h.entrada);
}

TEST_F(CQHPagamentoRVMDlgTeste, FecharNaoMexeNaProximaAtividade) {
    Vende();
    logica->Abre(&janela);
    M().SetProximaAtividade(C::AtividadeNenhuma);
    logica->Cancela();
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

TEST_F(CQHPagamentoRVMDlgTeste, MestreIlegivelEErroFatal386944) {
    Vende();
    logica->Abre(&janela);
    dados.RemoveRegistros<CQHDadosMestre>();
    M().RefreshBuffers();
    EXPECT_THROW(logica->CarregarValores(), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("386944"));
}

}  // namespace
