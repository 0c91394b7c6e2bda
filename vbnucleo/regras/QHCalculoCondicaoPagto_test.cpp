/*
 * Pins the payment-condition arithmetic to exact amounts, compared as raw CY integers so that a
 * difference of one ten-thousandth fails. A compact Condicao is turned by Monta into the record
 * the calculator reads, and small helpers derive the variants used in the tables. One
 * parameterised suite applies a condition from scratch with a fixed base date; the other edits an
 * instalment in a copy of such a result and hands it to a fresh calculator. Single tests cover
 * numbering, due dates, the calculator's own copy of the condition and the exception.
 */
#include "vbnucleo/regras/QHCalculoCondicaoPagto.h"

#include <gtest/gtest.h>

#include <vector>

#include "vbnucleo/registros/InvalidArgException.h"

namespace {

// CY counts ten-thousandths, so 33.33 becomes 333300. The cast cuts toward zero, so half a unit is
// added with the sign of the value; otherwise a product landing just under a whole number would
// lose one unit.
CY V(double valor) {
    CY c{};
    c.int64 = static_cast<int64_t>(valor * 10000.0 + (valor < 0 ? -0.5 : 0.5));
    return c;
}

// The defaults matter: a descAcresc of 0 is neither kDesconto nor kAcrescimo, so a case that fills
// in just the instalments expects no adjustment of the total.
struct Condicao {
    std::vector<std::pair<double, uint32_t>> parcelas;  // percentage, days
    uint8_t descAcresc = 0, tipoAcrescimo = 0, juros = 0, amortizacao = 0;
    bool entrada = false, abater = false;
    double percentual = 0;
};

CQHDadosCondicaoPagto Monta(const Condicao& c) {
    CQHDadosCondicaoPagto r;
    for (auto [pct, dias] : c.parcelas) {
        CQHDadosCondicaoPagtoParcela p;
        p.SetPercentualParcela(V(pct));
        p.SetQtdDias(dias);
        r.AdicionaParcela(p);
    }
    r.SetTipoDescAcresc(c.descAcresc);
    r.SetTipoAcrescimo(c.tipoAcrescimo);
    r.SetTipoJuros(c.juros);
    r.SetTipoAmortizacao(c.amortizacao);
    r.SetPossuiEntrada(c.entrada ? 1 : 0);
    r.SetAbaterEntrada(c.abater ? 1 : 0);
    r.SetPercentualDescAcresc(V(c.percentual));
    return r;
}

struct Caso {
    const char* nome;
    Condicao condicao;
    double total;
    double descontos, acrescimos, totalPagar;
    std::vector<double> valores;
};

// googletest finds this overload by argument lookup and prints the case name in failures instead
// of a dump of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class CQHCalculoCondicaoPagtoCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(CQHCalculoCondicaoPagtoCasos, AmountsAndInstalments) {
    const Caso& c = GetParam();
    CQHDadosCondicaoPagto condicao = Monta(c.condicao);
    CQHCalculoCondicaoPagto calculo;
    calculo.SetCondicaoPagamento(&condicao, V(c.total), 20260105);
    CQHDadosPagamento* p = calculo.GetDadosPagamento();
    EXPECT_EQ(p->GetVlrInicial().int64, V(c.total).int64);
    EXPECT_EQ(p->GetVlrDescontos().int64, V(c.descontos).int64);
    EXPECT_EQ(p->GetVlrAcrescimos().int64, V(c.acrescimos).int64);
    EXPECT_EQ(p->GetVlrTotalPagar().int64, V(c.totalPagar).int64);
    // Must be an ASSERT: with a differing count the loop below would index past the end of
    // c.valores.
    ASSERT_EQ(p->GetQuantidadeParcela(), static_cast<int>(c.valores.size()));
    for (int i = 0; i < p->GetQuantidadeParcela(); ++i) {
        EXPECT_EQ(p->GetParcela(i).GetValorParcela().int64, V(c.valores[i]).int64) << i;
    }
}

// The last share carries the odd 0.01 so that the percentages add up to 100. With terms of 30, 60
// and 90 days, the interest cases work out to one, two and three monthly periods.
const Condicao kTres{{{33.33, 30}, {33.33, 60}, {33.34, 90}}};

Condicao Com(Condicao c, uint8_t descAcresc, double percentual) {
    c.descAcresc = descAcresc;
    c.percentual = percentual;
    return c;
}

// The down payment goes in front as a 0% instalment due at day 0, so it counts as a fourth payment
// for the interest but receives no money itself.
Condicao Juros(uint8_t tipo, uint8_t amortizacao, double percentual, bool entrada = false) {
    Condicao c = kTres;
    if (entrada) c.parcelas.insert(c.parcelas.begin(), {0, 0});
    c.descAcresc = 2;
    c.tipoAcrescimo = 2;
    c.juros = tipo;
    c.amortizacao = amortizacao;
    c.percentual = percentual;
    c.entrada = entrada;
    return c;
}

// With a total of 1000 the down payment is 100, and abater keeps it out of the surcharge: 2.5% of
// the other 900 is 22.50, and 922.50 over three gives 307.50.
Condicao Percentual() {
    Condicao c{{{10, 0}, {30, 30}, {30, 60}, {30, 90}}};
    c.descAcresc = 2;
    c.tipoAcrescimo = 1;
    c.percentual = 2.5;
    c.entrada = true;
    c.abater = true;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CQHCalculoCondicaoPagtoCasos,
    ::testing::Values(
        Caso{"EvenShares", kTres, 100, 0, 0, 100, {33.33, 33.33, 33.34}},
        Caso{"TwoCentsStayUnbalanced", kTres, 0.02, 0, 0, 0.02, {0.01, 0.01, 0.01}},
        Caso{"DiscountTiesToEven", Com(kTres, 1, 10), 155.55, 15.56, 0, 139.99, {46.66, 46.66, 46.67}},
        Caso{"SurchargeAfterDownPayment", Percentual(), 1000, 0, 22.50, 1022.50,
             {100, 307.50, 307.50, 307.50}},
        Caso{"SimpleInterestLastTerm", Juros(1, 1, 3), 1000, 0, 90, 1090, {363.33, 363.33, 363.34}},
        Caso{"SimpleInterestMeanTerm", Juros(1, 2, 3), 1000, 0, 60, 1060, {353.33, 353.33, 353.34}},
        Caso{"CompoundLastTerm", Juros(2, 1, 2), 1000, 0, 61.21, 1061.21, {353.73, 353.73, 353.75}},
        Caso{"CompoundEqualPayments", Juros(2, 2, 2), 1000, 0, 40.25, 1040.25,
             {346.75, 346.75, 346.75}},
        Caso{"CompoundWithDownPayment", Juros(2, 2, 2, true), 1000, 0, 29.88, 1029.88,
             {0, 343.26, 343.26, 343.36}},
        Caso{"CompoundRateZeroIsNoInterest", Juros(2, 2, 0), 1000, 0, 0, 1000, {333.33, 333.33, 333.34}},
        Caso{"NoInstalments", Com(Condicao{}, 1, 10), 50, 5, 0, 45, {}}));

// Index 1 is number 1 when index 0 is a down payment numbered 0, and number 2 otherwise. Thirty
// days from 31 January 2026 cross a 28-day February and end on 2 March.
TEST(CQHCalculoCondicaoPagto, NumberingStartsAtZeroWithDownPayment) {
    Condicao c{{{50, 0}, {50, 30}}};
    for (bool entrada : {true, false}) {
        c.entrada = entrada;
        CQHDadosCondicaoPagto condicao = Monta(c);
        CQHCalculoCondicaoPagto calculo;
        calculo.SetCondicaoPagamento(&condicao, V(10), 20260131);
        CQHDadosPagamentoParcela p = calculo.GetDadosPagamento()->GetParcela(1);
        EXPECT_EQ(p.GetNroParcela(), entrada ? 1u : 2u);
        EXPECT_EQ(p.GetDataVencimento(), 20260302u);
        EXPECT_EQ(p.GetNroDias(), 30u);
    }
}

// Shares of 33.33, 33.33 and 33.34 count as even and become 33.3333 each, which is 333333 in CY
// units. The caller's condition must still hold 33.34 afterwards.
TEST(CQHCalculoCondicaoPagto, EvenPercentagesAreRewrittenInItsOwnCopy) {
    CQHDadosCondicaoPagto condicao = Monta(kTres);
    CQHCalculoCondicaoPagto calculo;
    calculo.SetCondicaoPagamento(&condicao, V(100), 20260105);
    EXPECT_EQ(calculo.GetDadosPagamento()->GetParcela(2).GetPercentualParcela().int64, 333333);
    EXPECT_EQ(condicao.GetParcela(2).GetPercentualParcela().int64, V(33.34).int64);
}

// Interest needs a term, which comes from the instalments. A plain discount does not, so the
// NoInstalments case above succeeds with an equally empty list.
TEST(CQHCalculoCondicaoPagto, InterestWithoutInstalmentsRaises) {
    Condicao c = Juros(2, 2, 2);
    c.parcelas.clear();
    CQHDadosCondicaoPagto condicao = Monta(c);
    CQHCalculoCondicaoPagto calculo;
    EXPECT_THROW(calculo.SetCondicaoPagamento(&condicao, V(100), 20260105), CInvalidArgException);
}

struct CasoAltera {
    int indice;
    double novo;
    std::vector<double> valores;
};

class CQHCalculoCondicaoPagtoAltera : public ::testing::TestWithParam<CasoAltera> {};

// A change is absorbed by the instalments after it while earlier ones keep their value: 30 at
// index 1 leaves 45 for the last two, 22.50 each. When the last one changes, the earlier ones
// share the rest, so 40 leaves 20 each. The total stays 100.
TEST_P(CQHCalculoCondicaoPagtoAltera, RedistributesOverTheFreeInstalments) {
    const CasoAltera& c = GetParam();
    CQHDadosCondicaoPagto condicao = Monta(Condicao{{{25, 30}, {25, 60}, {25, 90}, {25, 120}}});
    CQHCalculoCondicaoPagto calculo;
    calculo.SetCondicaoPagamento(&condicao, V(100), 20260105);
    CQHDadosPagamento pagamento = *calculo.GetDadosPagamento();
    pagamento.GetRefParcela(c.indice).SetValorParcela(V(c.novo));
    CQHCalculoCondicaoPagto outro;
    outro.AlteraParcela(c.indice, &condicao, &pagamento);
    CQHDadosPagamento* r = outro.GetDadosPagamento();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r->GetParcela(i).GetValorParcela().int64, V(c.valores[i]).int64) << i;
    EXPECT_EQ(r->GetVlrTotalPagar().int64, V(100).int64);
    // The caller's payment is not written.
    EXPECT_EQ(pagamento.GetParcela(c.indice == 3 ? 0 : 3).GetValorParcela().int64, V(25).int64);
}

INSTANTIATE_TEST_SUITE_P(Casos, CQHCalculoCondicaoPagtoAltera,
                         ::testing::Values(CasoAltera{3, 40, {20, 20, 20, 40}},
                                           CasoAltera{1, 30, {25, 30, 22.50, 22.50}},
                                           CasoAltera{3, 0.01, {33.33, 33.33, 33.33, 0.01}},
                                           CasoAltera{0, 10, {10, 30, 30, 30}}));

}  // namespace
