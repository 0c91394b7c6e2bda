/*
 * Checks the arithmetic that closes a coupon and the rules that cap its discounts, comparing
 * scaled integers so that a single lost cent fails. The calculation tests build a coupon whose
 * total matches its items, set a coupon-level discount or surcharge, run the final calculation and
 * read the shares back from the items. The comparator that orders the rate groups is tested alone,
 * with plain group values. The limit tests first store a branch master record, because the
 * validation takes its limits from stored records and not from the coupon.
 */
#include <cstdlib>
#include <vector>

#include "vbnucleo/regras/CupomFiscalTeste.h"
#include "vbnucleo/registros/QHDadosLimiteDesconto.h"

namespace cupom_teste {
namespace {

using CQHTrataDadosCupomFiscalTotais = CupomFiscalTeste;
using Grupo = CQHTrataDadosCupomFiscal::REG_QH_RATEIO_ALIQUOTAS;

// Sums the item totals as integers, so the coupon total equals its items exactly: 3.33 + 3.33 +
// 3.34 gives 10.00. Cancelled items are summed as well, which makes the total 110.00 in the test
// that cancels an item of 100.00.
CQHDadosCupom ComItens(std::initializer_list<CQHDadosCupomItem> itens) {
    CQHDadosCupom cupom = CupomFiscalTeste::Cupom();
    CY total{};
    for (const auto& i : itens) {
        cupom.AdicionaItem(i);
        total.int64 += i.GetVlrTotalItem().int64;
    }
    cupom.SetVlrTotalItens(total);
    return cupom;
}

TEST_F(CQHTrataDadosCupomFiscalTotais, DiscountIsSharedAndTheLargestItemTakesTheRemainder) {
    CQHDadosCupom cupom = ComItens({ItemPronto(3.33), ItemPronto(3.33), ItemPronto(3.34)});
    // A discount of 1.00 on 10.00 is 10 %: 0.333, 0.333 and 0.334 are cut to 0.33 each, and the
    // cent left over goes to the 3.34 item. All three then end at 3.00, with 18 % tax of 0.54.
    cupom.SetVlrDescontoEspecial(V(1));
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    const double descontos[] = {0.33, 0.33, 0.34};
    for (int i = 0; i < 3; ++i) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(i);
        EXPECT_EQ(item.GetVlrDescontoRateio().int64, V(descontos[i]).int64) << i;
        EXPECT_EQ(item.GetVlrFinalItem().int64, V(3).int64) << i;
        EXPECT_EQ(item.GetVlrAliquota().int64, V(0.54).int64) << i;
    }
}

TEST_F(CQHTrataDadosCupomFiscalTotais, RemainderGoesToTheFirstGroupInPrinterOrder) {
    // Two rates make two groups with raw shares of 0.333 and 0.667. Cut to cents they give 0.33
    // and 0.66, and the remaining cent goes to the larger share, which sorts first.
    CQHDadosCupom cupom = ComItens({ItemPronto(3.33, 7), ItemPronto(6.67, 12)});
    cupom.SetVlrDescontoEspecial(V(1));
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrDescontoRateio().int64, V(0.33).int64);
    EXPECT_EQ(cupom.GetRefItem(1).GetVlrDescontoRateio().int64, V(0.67).int64);
}

TEST_F(CQHTrataDadosCupomFiscalTotais, SurchargeGoesToTheSurchargeShare) {
    CQHDadosCupom cupom = ComItens({ItemPronto(5), ItemPronto(5)});
    // Seeded before the run so that the last check can tell an untouched discount from one that
    // was reset.
    cupom.GetRefItem(0).SetVlrDescontoRateio(V(0.10));
    cupom.SetVlrAcrescimosCondicaoPagto(V(1.01));
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    // Half of 1.01 is 0.505, cut to 0.50.
    EXPECT_EQ(cupom.GetRefItem(1).GetVlrAcrescimoRateio().int64, V(0.50).int64);
    // The other sign's field is not written.
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrDescontoRateio().int64, V(0.10).int64);
}

struct CasoOrdem {
    double rateadoA, aliquotaA;
    uint8_t situacaoA;
    double rateadoB, aliquotaB;
    uint8_t situacaoB;
    int esperado;
};

class CQHTrataDadosCupomFiscalOrdem : public ::testing::TestWithParam<CasoOrdem> {};

TEST_P(CQHTrataDadosCupomFiscalOrdem, ShareThenRateThenSituation) {
    const CasoOrdem& c = GetParam();
    // The group lists its rate first and its share third, while the case struct lists the share
    // first. The second value is 1 on both sides, so it cannot decide the order.
    Grupo a{V(c.aliquotaA), V(1), V(c.rateadoA), c.situacaoA};
    Grupo b{V(c.aliquotaB), V(1), V(c.rateadoB), c.situacaoB};
    EXPECT_EQ(CQHTrataDadosCupomFiscal::OrdenaAliquotasImpressora(&a, &b), c.esperado);
    // Swapping the arguments must flip the sign, as a sort needs a consistent comparator; equal
    // groups stay at 0.
    EXPECT_EQ(CQHTrataDadosCupomFiscal::OrdenaAliquotasImpressora(&b, &a), -c.esperado);
}

// A larger share wins even with a lower rate (0.67 at 7 before 0.33 at 18). With equal shares the
// higher rate comes first, and with equal rates the situations follow T, S, N, I, F.
INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosCupomFiscalOrdem,
                         ::testing::Values(CasoOrdem{0.67, 7, 'T', 0.33, 18, 'T', -1},
                                           CasoOrdem{0.5, 18, 'T', 0.5, 12, 'T', -1},
                                           CasoOrdem{0.5, 0, 'T', 0.5, 0, 'S', -1},
                                           CasoOrdem{0.5, 0, 'S', 0.5, 0, 'N', -1},
                                           CasoOrdem{0.5, 0, 'N', 0.5, 0, 'I', -1},
                                           CasoOrdem{0.5, 0, 'I', 0.5, 0, 'F', -1},
                                           CasoOrdem{0.5, 0, 'F', 0.5, 0, 'F', 0}));

TEST_F(CQHTrataDadosCupomFiscalTotais, TaxAndIpiAreExactProductsTruncatedToCents) {
    CQHDadosCupomItem item = ItemPronto(10, 18);
    item.SetVlrTotalIPI(V(0.57));
    // With no discount on the coupon, the tax base stays at 10.00 and the full IPI of 0.57 must
    // come back.
    CQHDadosCupom cupom = ComItens({item});
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    // In doubles these came out as 1.79 and 0.56.
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrAliquota().int64, V(1.80).int64);
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrIPI().int64, V(0.57).int64);
}

TEST_F(CQHTrataDadosCupomFiscalTotais, GroupTaxIsCorrectedOnTheItemWithTheLargestTax) {
    CQHDadosCupom cupom = ComItens({ItemPronto(0.05), ItemPronto(0.05), ItemPronto(0.05)});
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    // 0.009 each truncates to 0; the group's 0.15 x 18 % = 0.027 gives 0.02.
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrAliquota().int64, V(0.02).int64);
    // The three taxes tie at 0, so the correction lands whole on the first item and is not spread.
    EXPECT_EQ(cupom.GetRefItem(1).GetVlrAliquota().int64, 0);
}

TEST_F(CQHTrataDadosCupomFiscalTotais, CancelledItemHasNoShareButItsTaxesCount) {
    CQHDadosCupomItem cancelado = ItemPronto(100);
    cancelado.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
    cancelado.SetCstPis(1);
    // A factor of 1 on 100.00 is 1.00, the PIS total expected below, so the cancelled item still
    // counts there.
    cancelado.SetFatorIncidenciaPis(V(1));
    cancelado.SetVlrTotalAproxTributos(V(9));
    CQHDadosCupom cupom = ComItens({ItemPronto(10), cancelado});
    cupom.SetVlrDescontoEspecial(V(1));
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    const CQHDadosCupomItem& r = cupom.GetRefItem(1);
    EXPECT_EQ(r.GetVlrDescontoRateio().int64, 0);
    EXPECT_EQ(r.GetVlrFinalItem().int64, V(100).int64);
    EXPECT_EQ(r.GetVlrAliquota().int64, V(18).int64);
    EXPECT_EQ(r.GetVlrTotalAproxTributos().int64, 0);
    EXPECT_EQ(cupom.GetVlrTotalPis().int64, V(1).int64);
    // The active item takes the whole discount. Had the cancelled 100.00 taken part, this share
    // would be about 0.09.
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrDescontoRateio().int64, V(1).int64);
}

TEST_F(CQHTrataDadosCupomFiscalTotais, SecondRunGivesTheSameValues) {
    CQHDadosCupom cupom = ComItens({ItemPronto(3.33), ItemPronto(6.67, 7)});
    // 0.99 splits into 0.329 and 0.660, which leaves a cent to place, so a second run that added
    // to earlier results would show.
    cupom.SetVlrDescontoEspecial(V(0.99));
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    const CQHDadosCupom primeira = cupom;
    ASSERT_TRUE(regra.EfetuaCalculosFinaisCupomFiscal(&cupom));
    EXPECT_TRUE(cupom == primeira);
}

struct CasoEspecial {
    double itens, digitado;
    uint8_t tipo;
    double esperado;
};

class CQHTrataDadosCupomFiscalEspecial : public CupomFiscalTeste,
                                         public ::testing::WithParamInterface<CasoEspecial> {};

TEST_P(CQHTrataDadosCupomFiscalEspecial, SpecialDiscountIsTruncated) {
    const CasoEspecial& c = GetParam();
    CQHDadosCupom cupom = Cupom();
    // No items are added: the discount is worked out from this total alone.
    cupom.SetVlrTotalItens(V(c.itens));
    cupom.SetDescontoEspecialDigitado(V(c.digitado));
    cupom.SetTipoDescontoDigitado(c.tipo);
    ASSERT_TRUE(regra.AlterarCondicaoPagamento(&cupom, 0));
    EXPECT_EQ(cupom.GetVlrDescontoEspecial().int64, V(c.esperado).int64);
    EXPECT_EQ(cupom.GetVlrTotalAPagar().int64, V(c.itens - c.esperado).int64);
}

// 10 % of 99.99 is 9.999, cut to 9.99. A negative typed value gives no discount instead of a
// surcharge, and a typed amount of 3.456 is cut to 3.45.
INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosCupomFiscalEspecial,
                         ::testing::Values(CasoEspecial{99.99, 10, 2, 9.99}, CasoEspecial{99.99, 0, 2, 0},
                                           CasoEspecial{99.99, -5, 1, 0}, CasoEspecial{50, 3.456, 1, 3.45}));

class CQHTrataDadosCupomFiscalLimite : public CupomFiscalTeste {
public:
    // Must run before the validation. Each tuple holds a user, that user's limit and the limit's
    // type, where type 2 is a percentage.
    void MestreFilial(uint8_t diferenciado, double limite, uint8_t tipo,
                      std::initializer_list<std::tuple<uint32_t, double, uint8_t>> usuarios = {}) {
        CQHDadosMestreFilial mf;
        mf.SetUtilizaDescontoDiferenciado(diferenciado);
        mf.SetLimiteDesconto(V(limite));
        mf.SetTipoLimiteDesconto(tipo);
        for (auto [usuario, valor, t] : usuarios) {
            CQHDadosLimiteDesconto l;
            l.SetPonteiroUsuario(usuario);
            l.SetLimiteDesconto(V(valor));
            l.SetTipoLimiteDesconto(t);
            mf.AdicionaLimiteDesconto(l);
        }
        dados.DefineRegistro(kFilial, mf);
    }
    CQHDadosCupom CupomDesconto(double itens, double descontosItens, double especial = 0) {
        CQHDadosCupom c = Cupom();
        c.SetVlrTotalItens(V(itens));
        c.SetVlrTotalDescontosItens(V(descontosItens));
        c.SetVlrDescontoEspecial(V(especial));
        return c;
    }
};

TEST_F(CQHTrataDadosCupomFiscalLimite, PercentLimitOfTheBranchMasterIsTruncated) {
    MestreFilial(1, 10, 2);
    // 10 % of 55.55 is 5.555, cut to 5.55. That amount still passes, one cent more is refused, and
    // the authorised flag then lets the refused coupon through.
    CQHDadosCupom cupom = CupomDesconto(55.55, 5.55);
    EXPECT_TRUE(regra.ValidarDescontos(&cupom, 3));
    cupom = CupomDesconto(55.55, 5.56);
    EXPECT_FALSE(regra.ValidarDescontos(&cupom, 3));
    EsperaAviso(156, 11);
    cupom.SetDescontoAutorizado(1);
    EXPECT_TRUE(regra.ValidarDescontos(&cupom, 3));
}

TEST_F(CQHTrataDadosCupomFiscalLimite, UserEntryWinsEvenWithoutOwnDiscounts) {
    // User 3 has an entry of 20, so 15 passes although the branch limit is 1. User 4 has no entry,
    // and 15 exceeds both the branch's 1 and the master's 2.
    MestreFilial(0, 1, 1, {{3, 20, 1}});
    CQHDadosMestre mestre;
    mestre.SetLimiteDesconto(V(2));
    dados.DefineRegistro(0u, mestre);
    CQHDadosCupom cupom = CupomDesconto(100, 15);
    EXPECT_TRUE(regra.ValidarDescontos(&cupom, 3));
    EXPECT_FALSE(regra.ValidarDescontos(&cupom, 4));
    EsperaAviso(156, 11);
}

TEST_F(CQHTrataDadosCupomFiscalLimite, NetworkDiscountDoesNotCountAgainstTheLimit) {
    MestreFilial(1, 3, 1);
    auto comRede = [](CQHDadosCupom c, double rede) {
        CQHDadosCupomTEF tef;
        tef.SetComando(CQHDadosCupomTEF::kComandoVenda);
        tef.SetValorDesconto(V(rede));
        CQHDadosCupomFormaPagamento linha;
        linha.AdicionaDadosTEF(tef);
        CQHDadosCupomPagamento pagamento;
        pagamento.AdicionaFormaPagamento(linha);
        c.AdicionaPagamento(pagamento);
        return c;
    };
    // 5 less the network's 2 is 3, exactly the limit.
    CQHDadosCupom cupom = comRede(CupomDesconto(100, 0, 5), 2);
    EXPECT_TRUE(regra.ValidarDescontos(&cupom, 3));
    // Refused because 2.5 + 1 = 3.5 exceeds 3. If the network's 2 came off the whole sum, 1.5
    // would pass.
    cupom = comRede(CupomDesconto(100, 2.5, 1), 2);
    EXPECT_FALSE(regra.ValidarDescontos(&cupom, 3));
}

TEST_F(CQHTrataDadosCupomFiscalLimite, NotACouponOrUnreadableMasterIsAnError) {
    CQHDadosMestre outro;
    EXPECT_FALSE(regra.ValidarDescontos(&outro, 3));
    EXPECT_EQ(Erro()->GetHr(), E_INVALIDARG);
    EXPECT_EQ(Erro()->GetCodigoServidor(), 1151u);
    // No branch master has been stored in this test, so even a proper coupon ends in a read error
    // and not in a limit warning.
    CQHDadosCupom cupom = CupomDesconto(10, 1);
    EXPECT_FALSE(regra.ValidarDescontos(&cupom, 3));
    EXPECT_EQ(Erro()->GetHr(), static_cast<int32_t>(CDadosAcessoTeste::kNaoEncontrado));
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kErro);
}

}  // namespace
}  // namespace cupom_teste
