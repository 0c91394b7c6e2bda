/*
 * Checks the cent arithmetic of sale items and the kit split, first on the plain records and then
 * through the coupon and pre-sale objects. Most kit tests use the same parts, one at 6.00 and two
 * at 2.50, worth 11.00 together, so their numbers can be compared across tests. Refusals are
 * tested for their code and for leaving the components untouched.
 */
#include "vbnucleo/regras/QHCalculoItens.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"

namespace {

// Rounds to the nearest ten-thousandth; a bare cast would cut values such as 0.333 whenever their
// binary product fell just below the whole number.
CY V(double valor) {
    CY c{};
    c.int64 = static_cast<int64_t>(valor * 10000.0 + (valor < 0 ? -0.5 : 0.5));
    return c;
}

using Kit = CQHCalculoItens::REG_QH_CALCULO_ITEM_KIT;

// Value initialisation leaves the computed fields at 0, and the refusal test relies on that to
// detect writes.
Kit Componente(double noKit, double unitario) {
    Kit c{};
    c.QuantidadeNoKit = V(noKit);
    c.VlrUnitario = V(unitario);
    return c;
}

struct CasoItem {
    double quantidade, unitario, desconto, ipi;
    double total, totalDesconto, totalIPI, final;
};

class CQHCalculoItensTotais : public ::testing::TestWithParam<CasoItem> {};

TEST_P(CQHCalculoItensTotais, TruncatesEveryTotalToCents) {
    const CasoItem& c = GetParam();
    CQHCalculoItens calculo;
    CQHCalculoItens::REG_QH_CALCULO_ITEM item{};
    item.Quantidade = V(c.quantidade);
    item.VlrUnitario = V(c.unitario);
    item.VlrDescontoUnitario = V(c.desconto);
    item.VlrUnitarioIPI = V(c.ipi);
    EXPECT_TRUE(calculo.CalculaValoresTotais(&item));
    EXPECT_EQ(item.VlrTotalItem.int64, V(c.total).int64);
    EXPECT_EQ(item.VlrTotalDesconto.int64, V(c.totalDesconto).int64);
    EXPECT_EQ(item.VlrTotalIPI.int64, V(c.totalIPI).int64);
    EXPECT_EQ(item.VlrFinalItem.int64, V(c.final).int64);
}

// The third case is the one that separates cutting from rounding: 1.4985 gives 1.49 and an IPI of
// 0.4995 gives 0.49. In the second, 5.97 - 0.57 = 5.40 shows that the IPI of 0.15 is left out of
// the final value. The last has a discount equal to the price and ends at 0.
INSTANTIATE_TEST_SUITE_P(Casos, CQHCalculoItensTotais,
                         ::testing::Values(CasoItem{3, 0.333, 0, 0, 0.99, 0, 0, 0.99},
                                           CasoItem{3, 1.99, 0.19, 0.05, 5.97, 0.57, 0.15, 5.40},
                                           CasoItem{1.5, 0.999, 0.001, 0.333, 1.49, 0, 0.49, 1.49},
                                           CasoItem{2.5, 4.0, 4.0, 0, 10.0, 10.0, 0, 0}));

// The discount of 1.00 over 11.00 gives a ratio of 0.0909, hence unit shares of 0.54 and 0.22.
// With two pieces of the second part that is 0.98.
TEST(CQHCalculoItens, KitPriceBelowItsPartsIsSharedAndAddsUp) {
    CQHCalculoItens calculo;
    CQHCalculoItens::REG_QH_CALCULO_ITEM kit{};
    kit.Quantidade = V(1);
    kit.VlrUnitario = V(10);
    T_Lista<Kit> lista;
    lista.Adiciona(Componente(1, 6.00));
    lista.Adiciona(Componente(2, 2.50));
    ASSERT_TRUE(calculo.CalculaValoresKit(&kit, &lista));
    // A takes the 0.02 remainder: 0.56 per kit.
    EXPECT_EQ(lista.Get(0).VlrRateadoDescontoEmRazaoDoKit.int64, V(0.56).int64);
    EXPECT_EQ(lista.Get(1).VlrRateadoDescontoEmRazaoDoKit.int64, V(0.22).int64);
    EXPECT_EQ(lista.Get(0).VlrFinalItem.int64, V(5.44).int64);
    EXPECT_EQ(lista.Get(1).VlrFinalItem.int64, V(4.56).int64);
}

// A price of exactly 11.00 is accepted, since only a price above the sum is refused. The quantity
// of the second part is 2 per kit times 2 kits.
TEST(CQHCalculoItens, KitAtTheSumOfItsPartsGivesNoShare) {
    CQHCalculoItens calculo;
    CQHCalculoItens::REG_QH_CALCULO_ITEM kit{};
    kit.Quantidade = V(2);
    kit.VlrUnitario = V(11);
    T_Lista<Kit> lista;
    lista.Adiciona(Componente(1, 6.00));
    lista.Adiciona(Componente(2, 2.50));
    ASSERT_TRUE(calculo.CalculaValoresKit(&kit, &lista));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(lista.Get(i).VlrRateadoDescontoEmRazaoDoKit.int64, 0);
    EXPECT_EQ(lista.Get(1).Quantidade.int64, V(4).int64);
}

struct CasoRecusa {
    double quantidade, preco;
    std::vector<std::pair<double, double>> componentes;
    uint32_t erro;
};

class CQHCalculoItensRecusa : public ::testing::TestWithParam<CasoRecusa> {};

// The split fills in Quantidade before it meets the limit or the price check, but on its own copy,
// so the caller's list must still show 0.
TEST_P(CQHCalculoItensRecusa, RefusesAndLeavesTheComponentsAlone) {
    const CasoRecusa& c = GetParam();
    CQHCalculoItens calculo;
    CQHCalculoItens::REG_QH_CALCULO_ITEM kit{};
    kit.Quantidade = V(c.quantidade);
    kit.VlrUnitario = V(c.preco);
    T_Lista<Kit> lista;
    for (auto [noKit, unitario] : c.componentes) lista.Adiciona(Componente(noKit, unitario));
    EXPECT_FALSE(calculo.CalculaValoresKit(&kit, &lista));
    EXPECT_EQ(calculo.GetCodigoErro(), c.erro);
    for (int i = 0; i < lista.GetQuantidade(); ++i) EXPECT_EQ(lista.Get(i).Quantidade.int64, 0);
}

// 5000 kits with 2 pieces each reach exactly 10000, which is already too many. A price of 11.01 is
// one cent above the parts. The empty list is tried at price 0 as well, because there the price
// comparison alone would not refuse it.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHCalculoItensRecusa,
    ::testing::Values(CasoRecusa{5000, 1, {{2, 1.0}}, 278},
                      CasoRecusa{1, 11.01, {{1, 6.0}, {2, 2.5}}, 153},
                      CasoRecusa{1, 1, {}, 153}, CasoRecusa{1, 0, {}, 153}));

// 10% of 10.00 is a typed discount of 1.00, shared on prices already reduced by the kit discount.
// The unit shares are again 0.54 and 0.22, and the first part takes the missing 0.02, so its
// discount is 0.56 + 0.56 = 1.12 and its final value 4.88. The second gets 2 * 0.44 = 0.88 off
// 5.00.
TEST(CQHCalculoItens, CouponKitSharesTheTypedPercentAfterTheKitDiscount) {
    CQHDadosCupomItem kit;
    kit.SetQuantidade(V(1));
    kit.SetVlrUnitario(V(10));
    kit.SetDescontoUnitarioDigitado(V(10));
    kit.SetTipoDescontoDigitado(CQHDadosCupom::kDescontoPercentual);
    T_Lista<CQHDadosCupomItem> componentes;
    CQHDadosCupomItem a, b;
    a.SetQuantidade(V(1));
    a.SetVlrUnitario(V(6));
    b.SetQuantidade(V(2));
    b.SetVlrUnitario(V(2.5));
    componentes.Adiciona(a);
    componentes.Adiciona(b);
    CQHCalculoItens calculo;
    ASSERT_TRUE(calculo.CalculaValoresKit(&kit, &componentes));
    CY soma{};
    for (int i = 0; i < 2; ++i) {
        // The kit was typed as a percentage, yet its components must come back marked as amounts.
        EXPECT_EQ(componentes.Get(i).GetTipoDescontoDigitado(), CQHDadosCupom::kDescontoValor);
        soma.int64 += componentes.Get(i).GetVlrFinalItem().int64;
    }
    // D = 1.00 shared as well: the components add up to 9.00.
    EXPECT_EQ(soma.int64, V(9).int64);
    EXPECT_EQ(componentes.Get(0).GetVlrFinalItem().int64, V(4.88).int64);
    EXPECT_EQ(componentes.Get(1).GetVlrFinalItem().int64, V(4.12).int64);
}

// Here the quantities 1 and 2 are per kit. The net values 5.44 and 4.56 add up to the original
// 10.00, so the price is expected to stay unchanged.
TEST(CQHCalculoItens, PreSaleKitTakesTheNetOfItsComponentsAsPrice) {
    CQHDadosPVDAVItem kit;
    kit.SetQuantidade(V(1));
    kit.SetVlrUnitario(V(10));
    CQHDadosPVDAVItemComposicao a, b;
    a.SetQuantidade(V(1));
    a.SetVlrUnitario(V(6));
    b.SetQuantidade(V(2));
    b.SetVlrUnitario(V(2.5));
    kit.AdicionaComposicao(a);
    kit.AdicionaComposicao(b);
    CQHCalculoItens calculo;
    ASSERT_TRUE(calculo.CalculaValoresKit(&kit));
    EXPECT_EQ(kit.GetComposicao(0).GetVlrFinalItem().int64, V(5.44).int64);
    EXPECT_EQ(kit.GetComposicao(1).GetVlrFinalItem().int64, V(4.56).int64);
    EXPECT_EQ(kit.GetVlrUnitario().int64, V(10).int64);
}

}  // namespace
