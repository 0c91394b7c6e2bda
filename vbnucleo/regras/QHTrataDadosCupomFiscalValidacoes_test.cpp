/*
 * Runs the coupon validations against records stored in the fixture and checks the result together
 * with the warning number and field left behind. Most cases start from something valid and spoil
 * one detail, so that the expected warning can have one cause. Tables of cases cover the decree,
 * the invoice, storing and cancellation, while stock has a fixture with a known balance and a kit.
 * Buffered master records must be cleared when a test replaces them halfway. Failures that end the
 * program are caught in a child process or by a substitute presenter.
 */
#include <functional>

#include "test/support/ApresentadorFalso.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/regras/CupomFiscalTeste.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"

namespace cupom_teste {
namespace {

using CQHTrataDadosCupomFiscalValidacoes = CupomFiscalTeste;

// The state and the flag go into the branch record, and itemFinal is the value of the item added
// to a coupon already worth 150.00.
struct CasoDecreto {
    const char* nome;
    const char* estado;
    uint8_t atacadista;
    uint32_t cliente;
    uint8_t origem;
    double itemFinal;
    bool aceito;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. It makes a failure show the case name instead of raw bytes.
void PrintTo(const CasoDecreto& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalDecreto : public CupomFiscalTeste,
                                        public ::testing::WithParamInterface<CasoDecreto> {};

TEST_P(CQHTrataDadosCupomFiscalDecreto, UnidentifiedSaleAbove200IsRefused) {
    const CasoDecreto& c = GetParam();
    Filial(c.estado, c.atacadista);
    CQHDadosCupom cupom = Cupom(c.origem);
    cupom.SetPonteiroCliente(c.cliente);
    cupom.SetVlrTotalAPagar(V(150));
    CQHDadosCupomItem item = Item(kProduto, 1, c.itemFinal);
    item.SetVlrTotalItem(V(c.itemFinal));
    // The decree is reached through the normal path for adding an item, so this also proves that
    // the path applies it.
    const bool aceito = regra.AdicionaNovoItem(&cupom, &item, true, false);
    EXPECT_EQ(aceito, c.aceito);
    if (!c.aceito) EsperaAviso(393, 7);
}

// The base of 150 makes 60 reach 210 and 50 reach exactly 200, which is still allowed. The
// lower-case "sc" rows prove that the state is compared without regard to case, and the last four
// rows each rely on one exemption.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalDecreto,
    ::testing::Values(CasoDecreto{"Above", "sc", 1, 0, CQHDadosCupom::kOrigemCaixa, 60, false},
                      CasoDecreto{"Exactly200", "sc", 1, 0, CQHDadosCupom::kOrigemCaixa, 50, true},
                      CasoDecreto{"WithClient", "SC", 1, 8, CQHDadosCupom::kOrigemCaixa, 60, true},
                      CasoDecreto{"OutsideSC", "PR", 1, 0, CQHDadosCupom::kOrigemCaixa, 60, true},
                      CasoDecreto{"RetailOnly", "SC", 0, 0, CQHDadosCupom::kOrigemCaixa, 60, true},
                      CasoDecreto{"ItemFromADAV", "SC", 1, 0, CQHDadosCupom::kOrigemDAV, 60, true}));

TEST_F(CQHTrataDadosCupomFiscalValidacoes, PaymentCheckOfADAVCouponAppliesTheDecreeUnlessSkipped) {
    Filial("SC", 1);
    // With this origin the adding of items is exempt, so the refusal below has to come from the
    // payment check.
    CQHDadosCupom cupom = Cupom(CQHDadosCupom::kOrigemDAV);
    cupom.SetVlrTotalItens(V(250));
    // Sets the amount to pay from the item total and must come before the payment line is checked,
    // as the rule judges that amount.
    ASSERT_TRUE(regra.AlterarCondicaoPagamento(&cupom, kCondicaoSoEntrada));
    CQHDadosCupomFormaPagamento linha;
    linha.SetPonteiroFormaPagamento(kFormaDinheiro);
    linha.SetVlrPago(V(250));
    linha.SetIndicadorEntrada(1);
    EXPECT_FALSE(regra.PreValidarFormaPagamento(&cupom, 0, &linha, false, false));
    EsperaAviso(393, 7);
    // The same coupon and line pass once the fourth argument asks to skip the decree.
    EXPECT_TRUE(regra.PreValidarFormaPagamento(&cupom, 0, &linha, true, false));
    CQHDadosPVDAV documento;
    documento.SetPonteiroFilial(kFilial);
    // One cent above the limit is refused, and exactly 200 is accepted further down.
    documento.SetVlrTotalAPagar(V(200.01));
    EXPECT_FALSE(regra.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&documento, false));
    EXPECT_TRUE(regra.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&documento, true));
    documento.SetVlrTotalAPagar(V(200));
    EXPECT_TRUE(regra.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&documento, false));
}

// An expected warning of 0 stands for success, in which case the error code must be 0 too.
struct CasoNotaFiscal {
    const char* nome;
    bool achado;        // the position search finds the coupon
    uint8_t situacao;
    uint32_t cliente;
    bool esperado;
    uint32_t aviso;     // 0: none
    uint16_t campo;
};

class CQHTrataDadosCupomFiscalNotaFiscal : public CupomFiscalTeste,
                                           public ::testing::WithParamInterface<CasoNotaFiscal> {};

TEST_P(CQHTrataDadosCupomFiscalNotaFiscal, InvoiceOnlyForAnEmittedCouponWithAClient) {
    const CasoNotaFiscal& c = GetParam();
    const uint64_t chave =
        CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, 20270105, 42);
    // The position is registered on request, but the coupon itself is stored in every case. The
    // not-found row therefore fails because of the search alone.
    if (c.achado) dados.posicoesCupom.push_back(_REG_QH_POSICAO_CUPOMPS{20270105, 42, {}});
    CQHDadosCupom cupom;
    cupom.SetSituacao(c.situacao);
    cupom.SetPonteiroCliente(c.cliente);
    dados.DefineRegistro(1, cupom);

    EXPECT_EQ(regra.ValidarEmissaoNotaFiscal(chave), c.esperado);
    // The key must be split back into the date and position it was built from, and searched once.
    ASSERT_EQ(dados.filtrosCupom.size(), 1u);
    EXPECT_EQ(dados.filtrosCupom[0].DataPosicao, 20270105u);
    EXPECT_EQ(dados.filtrosCupom[0].Posicao, 42u);
    if (c.aviso != 0) {
        EsperaAviso(c.aviso, c.campo);
    } else {
        EXPECT_EQ(Erro()->GetCodigoErro(), 0u);
    }
}

// The last argument turns the case names into test names, so they may hold letters and digits but
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalNotaFiscal,
    ::testing::Values(CasoNotaFiscal{"NotFound", false, 1, 8, false, 400, 1},
                      CasoNotaFiscal{"Cancelled", true, 2, 8, false, 401, 1},
                      CasoNotaFiscal{"WithoutClient", true, 1, 0, false, 402, 4},
                      CasoNotaFiscal{"EmittedWithClient", true, 1, 8, true, 0, 0}),
    [](const ::testing::TestParamInfo<CasoNotaFiscal>& info) { return std::string(info.param.nome); });

TEST_F(CupomFiscalTeste, InvoiceCheckFailsSilentlyWhenTheCouponCannotBeRead) {
    dados.posicoesCupom.push_back(_REG_QH_POSICAO_CUPOMPS{20270105, 42, {}});
    // The position is found but the coupon read fails, the one path that returns false without a
    // warning of its own.
    dados.DefineFalha("LePonteirosCupomFiscal", static_cast<int32_t>(0x80004005u));
    EXPECT_FALSE(regra.ValidarEmissaoNotaFiscal(
        CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, 20270105, 42)));
    for (uint32_t aviso : {400u, 401u, 402u}) EXPECT_NE(Erro()->GetCodigoErro(), aviso);
}

class CQHTrataDadosCupomFiscalEstoque : public CupomFiscalTeste {
public:
    void SetUp() override {
        // This override replaces the base SetUp, which therefore has to be called explicitly
        // before the records are added.
        CupomFiscalTeste::SetUp();
        CQHDadosMestre mestre;
        mestre.SetCupomFiscalAvisarSaldoNegativo(1);
        dados.DefineRegistro(0u, mestre);
        // A default branch record has no separate parameters, so the master's warn flag set above
        // is the one that counts.
        dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
        CQHDadosSaldoEstoque saldo;
        // 12 less 1.5 less 0.5 leaves 10 available before the coupon's own sales.
        saldo.SetQuantidadeAtual(V(12));
        saldo.SetQuantidadeBaixada(V(1.5));
        saldo.SetQuantidadePreBaixada(V(0.5));
        dados.DefineRegistro(1u, saldo);
        // Each kit contains 2 of kProduto, so selling kits must lower the balance of that product.
        CQHDadosProdutoServico kit = Produto(kKit, 'P', 18, 'T', kUnidade2);
        CQHDadosProdutoServicoComposicao e;
        e.SetPonteiroFilial(kFilial);
        e.SetPonteiroProdutoServicoChave(kProduto);
        e.SetQuantidade(V(2));
        kit.AdicionaComposicao(e);
        dados.DefineRegistro(kKit, kit);
    }
    // Four items: 4 of the product, 2 kits, a cancelled 5 and 5 of an unrelated product. The first
    // two use up 8 of the 10; the others must not change the balance.
    CQHDadosCupom CupomComVendas() {
        CQHDadosCupom cupom = Cupom();
        CQHDadosCupomItem mesmo = ItemPronto(1, 18, 'T', 4);
        CQHDadosCupomItem kit = ItemPronto(1, 18, 'T', 2);
        kit.SetPonteiroProdutoServicoChave(kKit);
        CQHDadosCupomItem cancelado = ItemPronto(1, 18, 'T', 5);
        cancelado.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
        CQHDadosCupomItem outro = ItemPronto(1, 18, 'T', 5);
        outro.SetPonteiroProdutoServicoChave(kProdutoST);
        for (const auto& i : {mesmo, kit, cancelado, outro}) cupom.AdicionaItem(i);
        return cupom;
    }
};

TEST_F(CQHTrataDadosCupomFiscalEstoque, ItemsAndKitsAlreadySoldCountAgainstTheBalance) {
    CQHDadosCupom cupom = CupomComVendas();
    // 10 - 4 - 2 x 2 = 2.
    CQHDadosCupomItem item = Item(kProduto, 2);
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&cupom, &item));
    item = Item(kProduto, 3);
    EXPECT_FALSE(regra.ValidarSaldoEstoque(&cupom, &item));
    EsperaAviso(132, 8, CQHDadosErro::kQuestionamento);
    // A service passes with any quantity, as it has no stock.
    CQHDadosCupomItem servico = Item(kServico, 99, 1, 'S');
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&cupom, &servico));
}

TEST_F(CQHTrataDadosCupomFiscalEstoque, WithoutTheWarnFlagTheStockIsNotQueried) {
    CQHDadosMestreFilial mf;
    // Separate parameters are on and the branch's warn flag is left off, so the master's flag of 1
    // must be ignored.
    mf.SetCupomFiscalParametrosDiferenciados(1);
    dados.DefineRegistro(kFilial, mf);
    CQHDadosCupom cupom = CupomComVendas();
    CQHDadosCupomItem item = Item(kProduto, 99);
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&cupom, &item));
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 0);
    dados.RemoveRegistros<CQHDadosMestre>();
    // Without this, the buffered master would still be served and its removal would go unnoticed.
    regra.GetConexoes()->LimparBuffer();
    // The unreadable master gives a warning even though the branch flag alone would have skipped
    // the check.
    EXPECT_FALSE(regra.ValidarSaldoEstoque(&cupom, &item));
    EsperaAviso(134, 0);
}

TEST_F(CQHTrataDadosCupomFiscalEstoque, NoBalanceIsAQuestion) {
    // With no record at all, a quantity of 1 raises the same question as too little stock.
    dados.RemoveRegistros<CQHDadosSaldoEstoque>();
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem item = Item(kProduto, 1);
    EXPECT_FALSE(regra.ValidarSaldoEstoque(&cupom, &item));
    EsperaAviso(132, 8, CQHDadosErro::kQuestionamento);
}

TEST_F(CQHTrataDadosCupomFiscalEstoque, FailedStockQueryEndsTheProgram) {
    dados.DefineFalha("BuscaSaldoEstoque", -9, 1153);
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem item = Item(kProduto, 1);
    // Runs in a child process because the failure ends the process. Were the check to return, the
    // child would exit with 0, so 3 proves that it did not.
    Filho filho([&](Filho&) {
        regra.ValidarSaldoEstoque(&cupom, &item);
        return 0;
    });
    EXPECT_EQ(filho.Termina(), 3);

    // While this presenter exists, the exit arrives as an exception and the message can be read,
    // so the same failure can be inspected in this process.
    ApresentadorFalso apresentador;
    try {
        regra.ValidarSaldoEstoque(&cupom, &item);
        ADD_FAILURE() << "the program went on";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    // The message must carry the location code, the source name and the server code given to the
    // failure above.
    EXPECT_NE(apresentador.fatais[0].texto.find("386898"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHTrataDadosCupomFiscal"), std::string::npos);
    EXPECT_NE(apresentador.fatais[0].texto.find("1153"), std::string::npos);
}

TEST_F(CQHTrataDadosCupomFiscalEstoque, UnreadableProductOfAnotherItemEndsTheProgram) {
    CQHDadosCupom cupom = CupomComVendas();
    // The coupon's first item is the checked product itself and needs no product read, so the
    // failure comes from the kit that follows.
    dados.RemoveRegistros<CQHDadosProdutoServico>();
    CQHDadosCupomItem item = Item(kProduto, 1);
    ApresentadorFalso apresentador;
    EXPECT_THROW(regra.ValidarSaldoEstoque(&cupom, &item), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("399299"), std::string::npos);
}

// altera spoils one detail of a valid coupon, and a message of 0 marks the case that must pass.
struct CasoGravacao {
    const char* nome;
    std::function<void(CQHDadosCupom&)> altera;
    uint32_t mensagem;
    uint16_t campo;
};
void PrintTo(const CasoGravacao& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalGravacao : public CupomFiscalTeste,
                                         public ::testing::WithParamInterface<CasoGravacao> {};

// Builds a payment that passes the checks: a down payment and one instalment of 5 each for a total
// of 10, with rising dates. The blank payment line is there because instalment 0 requires one.
CQHDadosCupomPagamento PagamentoValido() {
    CQHDadosCupomPagamento p;
    p.SetPonteiroCondicaoPagamento(kCondicaoEntrada);
    p.SetVlrTotalAPagar(V(10));
    for (uint32_t n : {0u, 1u}) {
        CQHDadosCupomParcela parcela;
        parcela.SetNroParcela(n);
        parcela.SetVlrParcela(V(5));
        parcela.SetDataVencimento(20260105 + n);
        p.AdicionaParcela(parcela);
    }
    p.AdicionaFormaPagamento(CQHDadosCupomFormaPagamento());
    return p;
}

TEST_P(CQHTrataDadosCupomFiscalGravacao, StoringChecks) {
    CQHDadosCupom cupom = Cupom(CQHDadosCupom::kOrigemTelaCupom);
    CQHDadosCupomItem item = ItemPronto(10);
    // The final value and the discount kind are set by hand, since the item check refuses an item
    // without them and no calculation runs here.
    item.SetVlrFinalItem(V(10));
    item.SetTipoDescontoDigitado(1);
    cupom.AdicionaItem(item);
    cupom.AdicionaPagamento(PagamentoValido());
    cupom.SetVlrTotalAPagar(V(10));
    // Applied last, so that the change is not overwritten by the setup above.
    GetParam().altera(cupom);
    EXPECT_EQ(regra.ValidarGravacaoCupom(&cupom), GetParam().mensagem == 0);
    if (GetParam().mensagem != 0) EsperaAviso(GetParam().mensagem, GetParam().campo);
}

// Returns a reference, so the cases can change an instalment inside the coupon.
CQHDadosCupomParcela& Parcela(CQHDadosCupom& c, int i) { return c.GetRefPagamento(0).GetRefParcela(i); }

// The validation stops at the first problem, so each changed detail must leave the earlier checks
// passing. The date 20260101, for example, is a valid date but lies before the first instalment's
// 20260105.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalGravacao,
    ::testing::Values(
        CasoGravacao{"Valid", [](auto&) {}, 0, 0},
        CasoGravacao{"NoBranch", [](auto& c) { c.SetPonteiroFilial(0); }, 129, 3},
        CasoGravacao{"NoProductTable", [](auto& c) { c.SetPonteiroTabelaPrecoProduto(0); }, 135, 26},
        CasoGravacao{"NoItems", [](auto& c) { c.RemoveTodosItem(); }, 473, 7},
        CasoGravacao{"InvoiceWithNothingToPay",
                     [](auto& c) {
                         // The origin changes as well, because a coupon total of 0 is refused for
                         // this origin alone.
                         c.SetTipoOrigem(CQHDadosCupom::kOrigemNFAvulsa);
                         c.SetVlrTotalAPagar(V(0));
                     },
                     474, 7},
        CasoGravacao{"NegativeTypedDiscount",
                     [](auto& c) { c.GetRefItem(0).SetDescontoUnitarioDigitado(V(-1)); }, 126, 10},
        CasoGravacao{"BadDiscountKind", [](auto& c) { c.GetRefItem(0).SetTipoDescontoDigitado(3); }, 127, 11},
        CasoGravacao{"NoFinalValue", [](auto& c) { c.GetRefItem(0).SetVlrFinalItem(V(0)); }, 128, 10},
        CasoGravacao{"NoCondition", [](auto& c) { c.GetRefPagamento(0).SetPonteiroCondicaoPagamento(0); },
                     139, 12},
        CasoGravacao{"NoDueDate", [](auto& c) { Parcela(c, 1).SetDataVencimento(0); }, 140, 16},
        CasoGravacao{"DueDatesOutOfOrder", [](auto& c) { Parcela(c, 1).SetDataVencimento(20260101); }, 141,
                     16},
        CasoGravacao{"EmptyInstalment", [](auto& c) { Parcela(c, 0).SetVlrParcela(V(0)); }, 142, 17},
        CasoGravacao{"DownPaymentWithoutLine", [](auto& c) { c.GetRefPagamento(0).RemoveTodosFormaPagamento(); },
                     143, 15},
        CasoGravacao{"NothingToPay", [](auto& c) { c.GetRefPagamento(0).SetVlrTotalAPagar(V(0)); }, 145, 17}));

TEST_F(CQHTrataDadosCupomFiscalValidacoes, ZeroPriceIsAQuestionWhenNoTableCanStandIn) {
    // A default master allows no table change and names no table, which turns the zero price into
    // a question. Naming product table 10 makes it a plain warning.
    dados.DefineRegistro(0u, CQHDadosMestre());
    CQHDadosCupomItem item = ItemPronto(1);
    item.SetVlrUnitario(V(0));
    EXPECT_FALSE(regra.ValidarDadosItem(&item));
    EsperaAviso(248, 9, CQHDadosErro::kQuestionamento);
    CQHDadosMestre mestre;
    mestre.SetPonteiroTabPrecoProduto(10);
    dados.DefineRegistro(0u, mestre);
    // Master records change through the base's update, which empties the caches.
    regra.GetConexoes()->LimparBuffer();
    EXPECT_FALSE(regra.ValidarDadosItem(&item));
    EsperaAviso(125, 9);
}

TEST_F(CQHTrataDadosCupomFiscalValidacoes, UserMustBeActiveInTheBranch) {
    CQHDadosUsuario usuario;
    CQHDadosUsuarioFilial filial;
    filial.SetPonteiroFilial(4);
    usuario.AdicionaFilialAtiva(filial);
    dados.DefineRegistro(9u, usuario);
    EXPECT_TRUE(regra.ValidarPermissaoUsuarioFilial(9, 4));
    EXPECT_FALSE(regra.ValidarPermissaoUsuarioFilial(9, 5));
    EsperaAviso(733, 0);
    // User 8 was not stored, so this is a failed read with a server code and not a refused
    // permission.
    EXPECT_FALSE(regra.ValidarPermissaoUsuarioFilial(8, 4));
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kErro);
    EXPECT_EQ(Erro()->GetCodigoServidor(), 1152u);
}

// Each step removes the reason for the previous refusal, so the three warnings appear in the order
// of the checks. User 3 is the one in session.
TEST_F(CQHTrataDadosCupomFiscalValidacoes, OperatorChange) {
    CQHDadosUsuario usuario;
    CQHDadosUsuarioPermissao permissao;
    EXPECT_FALSE(regra.ValidarTrocaOperador(&usuario, &permissao));
    EsperaAviso(12, 0);
    usuario.SetPonteiroUsuario(3);
    EXPECT_FALSE(regra.ValidarTrocaOperador(&usuario, &permissao));
    EsperaAviso(397, 0);
    usuario.SetPonteiroUsuario(4);
    EXPECT_FALSE(regra.ValidarTrocaOperador(&usuario, &permissao));
    EsperaAviso(158, 0);
    permissao.SetPermissao_EmitirCupomFiscal(1);
    EXPECT_TRUE(regra.ValidarTrocaOperador(&usuario, &permissao));
}

// coo is the coupon's own number and cooPedido the requested one, where 0 means none was named.
struct CasoCancelamento {
    uint32_t coo, cooPedido, posicao;
    uint8_t situacao;
    uint32_t mensagem;
};

class CQHTrataDadosCupomFiscalCancelamento : public CupomFiscalTeste,
                                             public ::testing::WithParamInterface<CasoCancelamento> {};

TEST_P(CQHTrataDadosCupomFiscalCancelamento, CancelsOnlyACouponBeingSoldOrEmitted) {
    const CasoCancelamento& c = GetParam();
    CQHDadosCupom cupom = Cupom();
    cupom.SetNumeroCOO(c.coo);
    cupom.SetPosicao(c.posicao);
    cupom.SetSituacao(c.situacao);
    const bool ok = regra.CancelarCupomFiscal(&cupom, c.cooPedido);
    EXPECT_EQ(ok, c.mensagem == 0);
    if (ok) {
        // Situation 2 is cancelled, and user 3 is the session's user.
        EXPECT_EQ(cupom.GetSituacao(), 2);
        EXPECT_EQ(cupom.GetPonteiroUsuarioCancelamento(), 3u);
    } else {
        EsperaAviso(c.mensagem, 0);
        // A refusal must leave the situation as it was.
        EXPECT_EQ(cupom.GetSituacao(), c.situacao);
    }
}

// The two accepted rows are a coupon not yet stored and an emitted one at position 5. The last two
// have a position that does not fit their situation or were cancelled before, and both get 254.
INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosCupomFiscalCancelamento,
                         ::testing::Values(CasoCancelamento{0, 0, 0, 0, 408}, CasoCancelamento{10, 11, 0, 0, 251},
                                           CasoCancelamento{10, 0, 0, 0, 0}, CasoCancelamento{10, 10, 5, 1, 0},
                                           CasoCancelamento{10, 0, 5, 2, 254},
                                           CasoCancelamento{10, 0, 0, 1, 254}));

TEST_F(CQHTrataDadosCupomFiscalValidacoes, CreditQueryOnlyWhenASwitchIsOnAndWithoutPaymentHasNoLines) {
    CQHDadosCupom cupom = Cupom();
    CQHDadosLimiteCredito limite;
    // Client 0 passes before the settings are read; none are stored yet, as the error for client 5
    // shows.
    EXPECT_TRUE(regra.ValidarLimiteCredito(0, false, cupom, &limite));
    EXPECT_FALSE(regra.ValidarLimiteCredito(5, false, cupom, &limite));
    EXPECT_EQ(Erro()->GetCodigoServidor(), 1152u);
    CQHDadosConfiguracoes configuracoes;
    dados.DefineRegistro(0u, configuracoes);
    // The stored settings have their switches off, so the call succeeds without a credit query.
    EXPECT_TRUE(regra.ValidarLimiteCredito(5, false, cupom, &limite));
    EXPECT_EQ(dados.Chamadas("GetLimiteCredito"), 0);
    configuracoes.SetBloquearFaturamentoDiasEmAtraso(1);
    dados.DefineRegistro(0u, configuracoes);
    CQHDadosLimiteCredito resposta;
    resposta.SetVendaBloqueada(1);
    dados.DefineRegistro(0u, resposta);
    // A coupon without payment goes to the query with no lines.
    EXPECT_TRUE(regra.ValidarLimiteCredito(5, false, cupom, &limite));
    // The call returned true although the sale is blocked: the verdict travels in limite and not
    // in the result.
    EXPECT_EQ(limite.GetVendaBloqueada(), 1);
    dados.DefineFalha("GetLimiteCredito", -4);
    EXPECT_FALSE(regra.ValidarLimiteCredito(5, true, cupom, &limite));
    EsperaAviso(732, 0);
}

}  // namespace
}  // namespace cupom_teste
