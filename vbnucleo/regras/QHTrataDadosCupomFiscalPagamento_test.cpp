/*
 * Exercises the payment rules of the coupon: applying a condition, changing an instalment,
 * suggesting and checking a line, booking it and removing it again. Most tests build a coupon with
 * a single items total and a condition, call one rule or a short chain of them, and compare exact
 * amounts in the currency's integer form. Refusals are checked by message number and field, and
 * several tests also compare the coupon with a copy taken earlier. Parameterised suites cover
 * refused conditions, refused lines and the spreading of a payment over instalments. The condition
 * and form codes, the rule object and the record store come from the base fixture.
 */
#include <functional>

#include "vbnucleo/regras/CupomFiscalTeste.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace cupom_teste {
namespace {

class CQHTrataDadosCupomFiscalPagamento : public CupomFiscalTeste {
public:
    // Returns a coupon that already has its payment. The condition is expected to apply, and the
    // error code is printed if it does not; since this is an EXPECT, the calling test goes on even
    // then.
    CQHDadosCupom CupomCom(double total, uint32_t condicao) {
        CQHDadosCupom c = Cupom();
        c.SetVlrTotalItens(V(total));
        EXPECT_TRUE(regra.AlterarCondicaoPagamento(&c, condicao)) << Erro()->GetCodigoErro();
        return c;
    }
    // The payment type defaults to zero because the rules under test work it out from the form.
    // Only tests that put a line straight into a payment need to pass it.
    static CQHDadosCupomFormaPagamento Linha(uint32_t forma, double pago, uint8_t entrada,
                                             uint8_t tipo = 0) {
        CQHDadosCupomFormaPagamento l;
        l.SetPonteiroFormaPagamento(forma);
        l.SetVlrPago(V(pago));
        l.SetIndicadorEntrada(entrada);
        l.SetTipoPagamento(tipo);
        return l;
    }
    // In the cases with a discount the original value is the total plus the discount: 100.00 is
    // 95.00 plus 5.00.
    static CQHDadosCupomTEF Tef(double original, double total, double desconto, uint8_t comando = 1) {
        CQHDadosCupomTEF t;
        t.SetValorOriginal(V(original));
        t.SetValorTotal(V(total));
        t.SetValorDesconto(V(desconto));
        t.SetComando(comando);
        return t;
    }
    // Looks at the first payment, and takes the position of the instalment, not its number.
    static CY Recebido(const CQHDadosCupom& c, int parcela) {
        return c.GetRefPagamento(0).GetRefParcela(parcela).GetVlrRecebido();
    }
};

// A discount of 10.00 on 100.00 leaves 90.00, split into two instalments of 45.00. The payment
// keeps both figures, 100.00 before the condition and 90.00 after it. Due dates are integers in
// year, month, day order, and position 1 holds instalment number 2.
TEST_F(CQHTrataDadosCupomFiscalPagamento, DiscountConditionMakesOnePaymentWithItsInstalments) {
    CQHDadosCupom cupom = CupomCom(100, kCondicaoDesconto);
    ASSERT_EQ(cupom.GetQuantidadePagamento(), 1);
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(0);
    EXPECT_EQ(p.GetVlrAPagar().int64, V(100).int64);
    EXPECT_EQ(p.GetVlrDescontoCondPagamento().int64, V(10).int64);
    EXPECT_EQ(p.GetVlrTotalAPagar().int64, V(90).int64);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(90).int64);
    EXPECT_EQ(cupom.GetVlrDescontoCondicaoPgto().int64, V(10).int64);
    ASSERT_EQ(p.GetQuantidadeParcela(), 2);
    EXPECT_EQ(p.GetRefParcela(0).GetVlrParcela().int64, V(45).int64);
    EXPECT_EQ(p.GetRefParcela(0).GetDataVencimento(), 20260204u);
    EXPECT_EQ(p.GetRefParcela(1).GetNroParcela(), 2u);
}

// Without a condition the payment's own total is never set and stays zero, while the coupon still
// shows the 80.00 to pay.
TEST_F(CQHTrataDadosCupomFiscalPagamento, NoConditionLeavesAPaymentWithoutInstalments) {
    CQHDadosCupom cupom = CupomCom(80, 0);
    ASSERT_EQ(cupom.GetQuantidadePagamento(), 1);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetQuantidadeParcela(), 0);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetVlrTotalAPagar().int64, 0);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(80).int64);
}

// Applying a condition again, even the same one, builds a new payment: the cash line and the
// amount received on the down payment are gone. The received total of the coupon is not among the
// fields the rule sets, so it still reads 30.00.
TEST_F(CQHTrataDadosCupomFiscalPagamento, NewConditionDropsRecordedLines) {
    CQHDadosCupom cupom = CupomCom(100, kCondicaoEntrada);
    CQHDadosCupomFormaPagamento linha = Linha(kFormaDinheiro, 30, 1);
    ASSERT_TRUE(regra.EfetuaPagamentoDinheiro(&cupom, 0, &linha));
    ASSERT_EQ(cupom.GetVlrTotalRecebido().int64, V(30).int64);
    ASSERT_TRUE(regra.AlterarCondicaoPagamento(&cupom, kCondicaoEntrada));
    EXPECT_EQ(cupom.GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    EXPECT_EQ(Recebido(cupom, 0).int64, 0);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(30).int64);
}

// One refused condition. The code in condicao is the one expected to fail, and mensagem is the
// warning number it must give.
struct CasoCondicaoRecusada {
    const char* nome;
    // Runs before the coupon is built, so a case can define the record that its condition code
    // will read.
    std::function<void(CupomFiscalTeste&)> prepara;
    double total;
    uint32_t condicao, mensagem;
};
// Found by GoogleTest when it prints a parameter, so that a failure shows the case name instead of
// the raw bytes of the struct.
void PrintTo(const CasoCondicaoRecusada& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalCondicaoRecusada
    : public CQHTrataDadosCupomFiscalPagamento,
      public ::testing::WithParamInterface<CasoCondicaoRecusada> {};

// The coupon first gets a condition that works, then the one to be refused. Comparing the whole
// payment with the copy shows that the refusal came before the old payment was removed.
TEST_P(CQHTrataDadosCupomFiscalCondicaoRecusada, CouponKeepsItsOldPayment) {
    const CasoCondicaoRecusada& c = GetParam();
    c.prepara(*this);
    CQHDadosCupom cupom = CupomCom(c.total, kCondicaoEntrada);
    const CQHDadosCupomPagamento antes = cupom.GetPagamento(0);
    EXPECT_FALSE(regra.AlterarCondicaoPagamento(&cupom, c.condicao));
    EsperaAviso(c.mensagem, 12);
    ASSERT_EQ(cupom.GetQuantidadePagamento(), 1);
    EXPECT_TRUE(cupom.GetRefPagamento(0) == antes);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(c.total).int64);
}

// Code 99 has no record to read. The second case stops before the calculator is called. In the
// third, 0.02 is too little for three instalments rounded to cents, so their sum misses the
// amount.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalCondicaoRecusada,
    ::testing::Values(
        CasoCondicaoRecusada{"Unreadable", [](auto&) {}, 100, 99, 211},
        CasoCondicaoRecusada{"SurchargeNeedsInstalments",
                             [](auto& t) {
                                 // No instalment is added to this record, while its surcharge
                                 // settings are of the kind that reads one. The rule must answer
                                 // 224 and not let the calculator raise.
                                 CQHDadosCondicaoPagto c;
                                 c.SetTipoDescAcresc(2);
                                 c.SetTipoAcrescimo(2);
                                 c.SetTipoJuros(2);
                                 c.SetTipoAmortizacao(2);
                                 c.SetPercentualDescAcresc(V(2));
                                 t.dados.DefineRegistro(20u, c);
                             },
                             100, 20, 224},
        CasoCondicaoRecusada{"InstalmentsThatCannotAddUp", [](auto&) {}, 0.02, kCondicaoTres, 147}));

// The document's 40.00 and 60.00 take the place of the 30.00 and 70.00 that the condition gives,
// because total and number of instalments agree.
TEST_F(CQHTrataDadosCupomFiscalPagamento, DocumentInstalmentsReplaceOnlyWhenTheAmountMatches) {
    CQHDadosPVDAV documento;
    documento.SetPonteiroCondicaoPagto(kCondicaoEntrada);
    documento.SetVlrTotalAPagar(V(100));
    CQHDadosPVDAVParcela a, b;
    a.SetVlrParcela(V(40));
    a.SetDataVencimento(20260105);
    b.SetVlrParcela(V(60));
    b.SetDataVencimento(20260301);
    b.SetNroParcela(1);
    documento.AdicionaParcela(a);
    documento.AdicionaParcela(b);
    CQHDadosCupom cupom = Cupom();
    cupom.SetVlrTotalItens(V(100));
    ASSERT_TRUE(regra.AlterarCondicaoPagamentoPVDAV(&cupom, &documento));
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(0).GetVlrParcela().int64, V(40).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(1).GetDataVencimento(), 20260301u);
    // One cent of difference is enough to keep the calculated instalments. The second call
    // rebuilds the payment first, so the 40.00 left by the first call gives way to 30.00 again.
    documento.SetVlrTotalAPagar(V(100.01));
    ASSERT_TRUE(regra.AlterarCondicaoPagamentoPVDAV(&cupom, &documento));
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(0).GetVlrParcela().int64, V(30).int64);
}

// Goes through the refusals in the order in which the rule checks them, then makes a valid change.
// The refused calls leave the coupon as it was, which is why the same coupon serves throughout.
TEST_F(CQHTrataDadosCupomFiscalPagamento, ChangedInstalmentRedistributesTheRest) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    CQHDadosCupomParcela alterada = cupom.GetRefPagamento(0).GetParcela(1);
    // Earlier than the due date of the instalment before it.
    alterada.SetDataVencimento(20260101);
    EXPECT_FALSE(regra.AlteraParcela(&cupom, 0, 1, &alterada));
    EsperaAviso(137, 16);
    alterada = cupom.GetRefPagamento(0).GetParcela(1);
    alterada.SetVlrParcela(V(0));
    EXPECT_FALSE(regra.AlteraParcela(&cupom, 0, 1, &alterada));
    EsperaAviso(138, 17);
    // More than the whole 150.00, so what remains for the others cannot be positive.
    alterada.SetVlrParcela(V(200));
    EXPECT_FALSE(regra.AlteraParcela(&cupom, 0, 1, &alterada));
    EsperaAviso(142, 17);
    // The instalment before the changed one keeps its 50.00, and the one after it takes the rest:
    // 150.00 - 50.00 - 70.00 = 30.00.
    alterada.SetVlrParcela(V(70));
    ASSERT_TRUE(regra.AlteraParcela(&cupom, 0, 1, &alterada));
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(0);
    EXPECT_EQ(p.GetRefParcela(0).GetVlrParcela().int64, V(50).int64);
    EXPECT_EQ(p.GetRefParcela(1).GetVlrParcela().int64, V(70).int64);
    EXPECT_EQ(p.GetRefParcela(2).GetVlrParcela().int64, V(30).int64);
}

// Follows one coupon from unpaid to settled: 30.00 down is suggested first, then 70.00 for the
// instalments, then nothing.
TEST_F(CQHTrataDadosCupomFiscalPagamento, SuggestionPaysTheDownPaymentFirst) {
    CQHDadosCupom cupom = CupomCom(100, kCondicaoEntrada);
    CQHDadosCupomFormaPagamento linha;
    ASSERT_TRUE(regra.SugerirFormaPagamento(&cupom, kFormaCartao, 0, &linha, false));
    EXPECT_EQ(linha.GetVlrPago().int64, V(30).int64);
    EXPECT_EQ(linha.GetIndicadorEntrada(), 1);
    EXPECT_EQ(linha.GetTipoPagamento(), 4);
    EXPECT_EQ(linha.GetFlagModuloTef(), 1);
    CQHDadosCupomFormaPagamento dinheiro = Linha(kFormaDinheiro, 30, 1);
    ASSERT_TRUE(regra.EfetuaPagamentoDinheiro(&cupom, 0, &dinheiro));
    // The same line object is used again. The rule blanks it on entry, so nothing of the card
    // suggestion remains in it.
    ASSERT_TRUE(regra.SugerirFormaPagamento(&cupom, kFormaOutro, 0, &linha, false));
    EXPECT_EQ(linha.GetVlrAPagar().int64, V(70).int64);
    EXPECT_EQ(linha.GetIndicadorEntrada(), 0);
    CQHDadosCupomFormaPagamento resto = Linha(kFormaOutro, 70, 0);
    ASSERT_TRUE(regra.EfetuaPagamentoOutro(&cupom, 0, &resto));
    ASSERT_TRUE(regra.SugerirFormaPagamento(&cupom, kFormaOutro, 0, &linha, false));
    // With nothing open the call succeeds but leaves the line blank, without even the form that
    // was passed in.
    EXPECT_EQ(linha.GetVlrPago().int64, 0);
    EXPECT_EQ(linha.GetPonteiroFormaPagamento(), 0u);
    // The coupon has a single payment, at position 0, so position 1 is out of range.
    EXPECT_FALSE(regra.SugerirFormaPagamento(&cupom, kFormaOutro, 1, &linha, false));
    EsperaAviso(214, 13);
}

// The card pays 10.00 of a down payment of 55.00, which leaves 45.00 open. Cash of 50.00 gives
// 5.00 of change, below the card line, and passes. Cash of 60.00 gives 15.00, which is not below
// 10.00, and is refused.
TEST_F(CQHTrataDadosCupomFiscalPagamento, ChangeMustStayBelowTheCardLine) {
    CQHDadosCupom cupom = CupomCom(55, kCondicaoSoEntrada);
    CQHDadosCupomFormaPagamento cartao = Linha(kFormaCartao, 10, 1);
    cartao.AdicionaDadosTEF(Tef(10, 10, 0));
    ASSERT_TRUE(regra.EfetuaPagamentoTEF(&cupom, 0, &cartao));
    CQHDadosCupomFormaPagamento dinheiro = Linha(kFormaDinheiro, 50, 1);
    EXPECT_TRUE(regra.PreValidarFormaPagamento(&cupom, 0, &dinheiro, true, false));
    EXPECT_EQ(dinheiro.GetTipoPagamento(), 1);
    dinheiro.SetVlrPago(V(60));
    EXPECT_FALSE(regra.PreValidarFormaPagamento(&cupom, 0, &dinheiro, true, false));
    // This refusal carries a composed text with the form's description, so the test compares the
    // error type and the message and not a warning number.
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
    EXPECT_EQ(Erro()->GetCampoErro(), 14);
    EXPECT_EQ(Erro()->GetMensagemErro(),
              "O valor de troco não deve ser maior ou igual ao último pagamento em CARTAO.");
}

// The card pays exactly what is left of the 70.00 in instalments. After 60.00 it is a line of
// 10.00, not above the change of 20.00, and is refused; after 40.00 it is a line of 30.00 and
// passes.
TEST_F(CQHTrataDadosCupomFiscalPagamento, DownPaymentChangeMustStayBelowTheLastCardLine) {
    for (double outro : {60.0, 40.0}) {
        CQHDadosCupom cupom = CupomCom(100, kCondicaoEntrada);
        // 20.00 of change on the down payment of 30.00.
        CQHDadosCupomFormaPagamento dinheiro = Linha(kFormaDinheiro, 50, 1);
        ASSERT_TRUE(regra.EfetuaPagamentoDinheiro(&cupom, 0, &dinheiro));
        CQHDadosCupomFormaPagamento parte = Linha(kFormaOutro, outro, 0);
        ASSERT_TRUE(regra.EfetuaPagamentoOutro(&cupom, 0, &parte));
        // The amount has to cover what is open, because the rule compares the down payment change
        // only for a line that does so.
        CQHDadosCupomFormaPagamento cartao = Linha(kFormaCartao, 70 - outro, 0);
        const bool aceito = regra.PreValidarFormaPagamento(&cupom, 0, &cartao, true, false);
        if (outro == 60.0) {
            EXPECT_FALSE(aceito);
            EXPECT_EQ(Erro()->GetCampoErro(), 14);
            EXPECT_EQ(Erro()->GetMensagemErro(),
                      "O valor do último pagamento em CARTAO não deve ser menor ou igual ao troco da entrada.");
        } else {
            EXPECT_TRUE(aceito);
        }
    }
}

// One line that must be refused, with the coupon it is tried on. The last two fields are the
// expected warning number and the field it points to.
struct CasoPreValidacao {
    const char* nome;
    uint32_t condicao;
    double total;
    uint32_t forma;
    double pago;
    uint8_t entrada;
    uint32_t mensagem;
    uint16_t campo;
};
void PrintTo(const CasoPreValidacao& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalPreValidacao : public CQHTrataDadosCupomFiscalPagamento,
                                             public ::testing::WithParamInterface<CasoPreValidacao> {};

// Each case starts from a coupon without recorded lines. The decree check and the TEF limit are
// switched off by the last two arguments, so neither can answer in place of the check under test.
TEST_P(CQHTrataDadosCupomFiscalPreValidacao, RefusesTheLine) {
    const CasoPreValidacao& c = GetParam();
    CQHDadosCupom cupom = CupomCom(c.total, c.condicao);
    CQHDadosCupomFormaPagamento linha = Linha(c.forma, c.pago, c.entrada);
    EXPECT_FALSE(regra.PreValidarFormaPagamento(&cupom, 0, &linha, true, false));
    EsperaAviso(c.mensagem, c.campo);
}

// The amounts sit just past a rule: a cheque of 50.00 for 45.00 open, or cash of 100.00 on a down
// payment of 30.00 when the coupon totals 100.00. Form 99 has no record, and indicator 2 is
// neither down payment nor instalment.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalPreValidacao,
    ::testing::Values(CasoPreValidacao{"ChequeAboveOpen", kCondicaoTres, 45, kFormaCheque, 50, 0, 218, 14},
                      CasoPreValidacao{"CashForInstalments", kCondicaoTres, 45, kFormaDinheiro, 10, 0, 219, 13},
                      CasoPreValidacao{"NothingToPay", kCondicaoTres, 0, kFormaDinheiro, 10, 1, 407, 13},
                      CasoPreValidacao{"NoForm", kCondicaoTres, 45, 0, 10, 0, 215, 13},
                      CasoPreValidacao{"UnknownForm", kCondicaoTres, 45, 99, 10, 0, 213, 13},
                      CasoPreValidacao{"NothingPaid", kCondicaoTres, 45, kFormaCartao, 0, 0, 216, 14},
                      CasoPreValidacao{"NeitherDownNorInstalment", kCondicaoTres, 45, kFormaCartao, 5, 2, 216, 13},
                      CasoPreValidacao{"CashDownCoversTheCoupon", kCondicaoEntrada, 100, kFormaDinheiro, 100, 1,
                                       218, 14}));

// Gives the emitter a TEF flag, without which the pre-validation would skip the limit even when
// asked to check it.
class CQHTrataDadosCupomFiscalLimiteTEF : public CQHTrataDadosCupomFiscalPagamento {
public:
    void SetUp() override {
        CQHTrataDadosCupomFiscalPagamento::SetUp();
        CQHDadosEmissorECF emissor;
        emissor.SetFlagsTEF(1);
        dados.DefineRegistro(kEmissor, emissor);
    }
    // Adds the line straight to the payment and bypasses the booking rules. The instalments
    // therefore show nothing as received, and what grows from call to call is the number of lines
    // with a module flag. The flag has to be set here, or the limit would not count the line.
    static void Anota(CQHDadosCupom& cupom, uint8_t tipo) {
        CQHDadosCupomFormaPagamento l = Linha(tipo == 4 ? kFormaCartao : kFormaCheque, 1, 0, tipo);
        l.SetFlagModuloTef(1);
        cupom.GetRefPagamento(0).AdicionaFormaPagamento(l);
    }
};

// With two cards on record a third is still allowed; with three on record the next is refused with
// 410.
TEST_F(CQHTrataDadosCupomFiscalLimiteTEF, ThreeCardsAndOneConsultedCheque) {
    CQHDadosCupom cupom = CupomCom(90, kCondicaoTres);
    CQHDadosCupomFormaPagamento cartao = Linha(kFormaCartao, 10, 0);
    Anota(cupom, 4);
    Anota(cupom, 4);
    EXPECT_TRUE(regra.PreValidarFormaPagamento(&cupom, 0, &cartao, true, true));
    Anota(cupom, 4);
    EXPECT_FALSE(regra.PreValidarFormaPagamento(&cupom, 0, &cartao, true, true));
    EsperaAviso(410, 13);
    // Without the printer's TEF flag the limit is not checked.
    EXPECT_TRUE(regra.PreValidarFormaPagamento(&cupom, 0, &cartao, true, false));

    CQHDadosCupom outro = CupomCom(90, kCondicaoTres);
    // One recorded cheque is enough to refuse a card. The answer is 411 and not 410 because the
    // kinds are compared before the lines are counted.
    Anota(outro, 2);
    EXPECT_FALSE(regra.PreValidarFormaPagamento(&outro, 0, &cartao, true, true));
    EsperaAviso(411, 13);
}

// Cash of 50.00 for 45.00 is recorded as received in full, so the instalment shows 50.00 against
// the 45.00 due. The 5.00 of change is not stored as a reduction; it is left out when the value of
// the line is calculated.
TEST_F(CQHTrataDadosCupomFiscalPagamento, CashAboveTheDownPaymentIsBookedWhole) {
    CQHDadosCupom cupom = CupomCom(45, kCondicaoSoEntrada);
    CQHDadosCupomFormaPagamento linha = Linha(kFormaDinheiro, 50, 1);
    ASSERT_TRUE(regra.EfetuaPagamentoDinheiro(&cupom, 0, &linha));
    EXPECT_EQ(Recebido(cupom, 0).int64, V(50).int64);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(50).int64);
    EXPECT_EQ(linha.GetVlrAPagar().int64, 0);
    // What the line applied to instalments leaves the change out.
    EXPECT_EQ(regra.CalcularValorFormaPagamento(cupom.GetRefPagamento(0), 0).int64, V(45).int64);
}

// The network takes 5.00 off a card payment of 100.00. The discount becomes a special discount of
// the coupon, and the totals, the payment and its instalment all fall to 95.00. Removing the line
// has to bring each of them back to 100.00.
TEST_F(CQHTrataDadosCupomFiscalPagamento, NetworkDiscountComesInAndLeavesWithItsLine) {
    CQHDadosCupom cupom = CupomCom(100, kCondicaoSoEntrada);
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomFormaPagamento cartao = Linha(kFormaCartao, 100, 1);
    cartao.AdicionaDadosTEF(Tef(100, 95, 5));
    ASSERT_TRUE(regra.EfetuaPagamentoTEF(&cupom, 0, &cartao));
    EXPECT_EQ(cupom.GetVlrDescontoEspecial().int64, V(5).int64);
    EXPECT_EQ(cupom.GetDescontoEspecialDigitado().int64, V(5).int64);
    EXPECT_EQ(cupom.GetTipoDescontoDigitado(), 1);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(95).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetVlrAPagar().int64, V(95).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetVlrTotalAPagar().int64, V(95).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(0).GetVlrParcela().int64, V(95).int64);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(95).int64);

    // Here -1 is passed in place of a line position. The card was the only line, so none is left
    // afterwards.
    ASSERT_TRUE(regra.RemoveFormaPagamento(&cupom, 0, -1));
    EXPECT_EQ(cupom.GetVlrDescontoEspecial().int64, 0);
    EXPECT_EQ(cupom.GetDescontoEspecialDigitado().int64, 0);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(100).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetVlrAPagar().int64, V(100).int64);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(0).GetVlrParcela().int64, V(100).int64);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, 0);
    EXPECT_EQ(cupom.GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    // The kind of the discount typed before is recorded nowhere: it stays 1.
    EXPECT_EQ(cupom.GetTipoDescontoDigitado(), 1);
    // The payment is compared and not the whole coupon, because the discount kind above no longer
    // matches the copy.
    EXPECT_TRUE(cupom.GetRefPagamento(0) == antes.GetRefPagamento(0));
}

// The same TEF data as on a down payment, but on a line that pays instalments. The discount of
// 5.00 is not taken over, and the full 100.00 counts as received.
TEST_F(CQHTrataDadosCupomFiscalPagamento, SpreadCardLineTakesNoNetworkDiscount) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    CQHDadosCupomFormaPagamento cartao = Linha(kFormaCartao, 100, 0);
    cartao.AdicionaDadosTEF(Tef(100, 95, 5));
    ASSERT_TRUE(regra.EfetuaPagamentoTEF(&cupom, 0, &cartao));
    EXPECT_EQ(cupom.GetVlrDescontoEspecial().int64, 0);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(100).int64);
}

// The condition is a list of percentage and days for each instalment. The values in entradas are
// what each of them must receive from the payment, in order.
struct CasoRateio {
    std::vector<std::pair<double, uint32_t>> condicao;
    double total, pago;
    std::vector<double> entradas;
};

class CQHTrataDadosCupomFiscalEspalha : public CQHTrataDadosCupomFiscalPagamento,
                                        public ::testing::WithParamInterface<CasoRateio> {};

// Books one line over several instalments and then removes it. Each share must appear twice, in
// the index kept by the recorded line and in the received value of the instalment.
TEST_P(CQHTrataDadosCupomFiscalEspalha, SpreadsOverTheOpenInstalments) {
    const CasoRateio& c = GetParam();
    CQHDadosCondicaoPagto condicao;
    for (auto [pct, dias] : c.condicao) {
        CQHDadosCondicaoPagtoParcela p;
        p.SetPercentualParcela(V(pct));
        p.SetQtdDias(dias);
        condicao.AdicionaParcela(p);
    }
    dados.DefineRegistro(30u, condicao);
    CQHDadosCupom cupom = CupomCom(c.total, 30);
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomFormaPagamento linha = Linha(kFormaOutro, c.pago, 0);
    ASSERT_TRUE(regra.EfetuaPagamentoOutro(&cupom, 0, &linha));
    // Read from the coupon and not from the local line, as the shares are checked on the stored
    // record.
    const CQHDadosCupomFormaPagamento& gravada = cupom.GetRefPagamento(0).GetRefFormaPagamento(0);
    // An ASSERT, because the loop below reads the entries by position and must not run past the
    // end of the list.
    ASSERT_EQ(gravada.GetQuantidadeIndiceParcela(), static_cast<int>(c.entradas.size()));
    for (size_t i = 0; i < c.entradas.size(); ++i) {
        EXPECT_EQ(gravada.GetRefIndiceParcela(static_cast<int>(i)).GetVlrRecebidoParcela().int64,
                  V(c.entradas[i]).int64)
            << i;
        EXPECT_EQ(Recebido(cupom, static_cast<int>(i)).int64, V(c.entradas[i]).int64) << i;
    }
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(c.pago).int64);
    // The removal must undo the booking completely: the whole coupon is compared with the copy
    // taken before the payment.
    ASSERT_TRUE(regra.RemoveFormaPagamento(&cupom, 0, 0));
    EXPECT_TRUE(cupom == antes);
}

// In the first case the payment settles each instalment in full. In the second, 10.00 over three
// nearly equal instalments comes to 3.33 each, which makes 9.99, and the missing cent goes to the
// first one: 3.34 + 3.33 + 3.33 = 10.00.
INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosCupomFiscalEspalha,
                         ::testing::Values(CasoRateio{{{30, 30}, {30, 60}, {40, 90}}, 100, 100, {30, 30, 40}},
                                           CasoRateio{{{33.33, 30}, {33.33, 60}, {33.34, 90}}, 150, 10,
                                                      {3.34, 3.33, 3.33}}));

// A payment of 120.00 does not fit into 100.00 of instalments and is refused as a whole, not cut
// down to what is open.
TEST_F(CQHTrataDadosCupomFiscalPagamento, SpreadingMoreThanIsOpenChangesNothing) {
    CQHDadosCupom cupom = CupomCom(100, kCondicaoTres);
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomFormaPagamento linha = Linha(kFormaOutro, 120, 0);
    // The rule receives a pointer to the line and could write to it, so the copy proves that a
    // refusal leaves the caller's line alone too.
    const CQHDadosCupomFormaPagamento linhaAntes = linha;
    EXPECT_FALSE(regra.EfetuaPagamentoOutro(&cupom, 0, &linha));
    EsperaAviso(226, 12);
    EXPECT_TRUE(cupom == antes);
    EXPECT_TRUE(linha == linhaAntes);
    // The two coupons below have nothing to spread over, for different reasons. One has a down
    // payment but no ordinary instalment and gives 225; the other has no instalments at all and
    // gives 224.
    CQHDadosCupom soEntrada = CupomCom(10, kCondicaoSoEntrada);
    EXPECT_FALSE(regra.EfetuaPagamentoOutro(&soEntrada, 0, &linha));
    EsperaAviso(225, 12);
    CQHDadosCupom semParcelas = CupomCom(10, 0);
    EXPECT_FALSE(regra.EfetuaPagamentoOutro(&semParcelas, 0, &linha));
    EsperaAviso(224, 12);
}

}  // namespace
}  // namespace cupom_teste
