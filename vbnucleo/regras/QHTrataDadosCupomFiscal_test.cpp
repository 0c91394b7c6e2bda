/*
 * Exercises the coupon rules behind regra: adding, removing, cancelling and discounting items, and
 * breaking a kit into components. Each test builds its own coupon with Cupom() and its items with
 * Item(), calls the rule, then reads back the item, the coupon totals or the mirror list.
 * Products, branches and masters come from the fixture's dados tables, so a test changes those
 * records before the call that must see them. Refusals go through EsperaAviso, which takes the
 * message and field numbers. Money is compared through its int64 member, so a result one unit off
 * in the last place fails.
 */
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"

#include <functional>

#include "vbnucleo/regras/CupomFiscalTeste.h"

namespace cupom_teste {
namespace {

using CQHTrataDadosCupomFiscalItens = CupomFiscalTeste;

// The typed price of 9.99 gives way to the table's 1.99. The discount is cut to whole cents per
// unit before multiplying: 10 % of 1.99 is 0.199, kept as 0.19, and three units make 0.57, where
// discounting the 5.97 total would give 0.59. IPI is 0.05 x 3 = 0.15 and stays out of the final
// 5.40.
TEST_F(CQHTrataDadosCupomFiscalItens, TillItemTakesTablePriceTaxDataAndValues) {
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem item = Item(kProduto, 3, 9.99);
    // The type set on the next line makes this 10 a percentage; as an amount it would exceed the
    // 1.99 price.
    item.SetDescontoUnitarioDigitado(V(10));
    item.SetTipoDescontoDigitado(CQHDadosCupom::kDescontoPercentual);
    Vende(cupom, item);
    ASSERT_EQ(cupom.GetQuantidadeItem(), 1);
    const CQHDadosCupomItem& r = cupom.GetRefItem(0);
    // 3 x 1.99 at 10 %: discount 0.19 a unit, 5.97 - 0.57 = 5.40.
    EXPECT_EQ(r.GetVlrUnitario().int64, V(1.99).int64);
    EXPECT_EQ(r.GetVlrUnitarioIPI().int64, V(0.05).int64);
    EXPECT_EQ(r.GetVlrDescontoUnitario().int64, V(0.19).int64);
    EXPECT_EQ(r.GetVlrTotalItem().int64, V(5.97).int64);
    EXPECT_EQ(r.GetVlrTotalDesconto().int64, V(0.57).int64);
    EXPECT_EQ(r.GetVlrTotalIPI().int64, V(0.15).int64);
    EXPECT_EQ(r.GetVlrFinalItem().int64, V(5.40).int64);
    EXPECT_EQ(r.GetNumeroItem(), 1u);
    EXPECT_EQ(r.GetSituacaoItem(), 1);
    EXPECT_EQ(r.GetAliquota().int64, V(18).int64);
    EXPECT_EQ(r.GetTipoAliquota(), 0);
    EXPECT_EQ(r.GetCodigoAliquota(), "01");
    EXPECT_EQ(r.GetCodigoCFOP(), "5102");
    EXPECT_EQ(r.GetPonteiroTabelaPreco(), 10u);
    EXPECT_EQ(r.GetCodigoTributacaoSaidaIPI(), "50");
    EXPECT_EQ(r.GetCstPis(), 1);
    EXPECT_EQ(r.GetFatorIncidenciaCofins().int64, V(7.6).int64);
    // One discounted item fills two mirror entries: the discount is logged on its own, as movement
    // type 2, after the entry of the sale.
    ASSERT_EQ(cupom.GetQuantidadeItemEspelho(), 2);
    EXPECT_EQ(cupom.GetRefItemEspelho(1).GetTipoMovimentacao(), 2);
    EXPECT_EQ(cupom.GetVlrTotalItens().int64, V(5.97).int64);
    EXPECT_EQ(cupom.GetVlrTotalDescontosItens().int64, V(0.57).int64);
}

// With the third argument true the rule fills in the caller's item, including the number 2 it
// would get, but adds nothing to the coupon. The service still takes the table price: 2 x 1.99 =
// 3.98, not 2 x 10.
TEST_F(CQHTrataDadosCupomFiscalItens, ValidateOnlyComputesTheItemAndLeavesTheCoupon) {
    CQHDadosCupom cupom = Cupom();
    Vende(cupom, Item());
    // Copied after the first sale, so the comparison covers only what the validating call does.
    CQHDadosCupom antes = cupom;
    CQHDadosCupomItem item = Item(kServico, 2, 10, 'S');
    ASSERT_TRUE(regra.AdicionaNovoItem(&cupom, &item, true, false));
    EXPECT_TRUE(cupom == antes);
    EXPECT_EQ(item.GetNumeroItem(), 2u);
    EXPECT_EQ(item.GetSituacaoTributaria(), 'S');
    EXPECT_EQ(item.GetTipoAliquota(), 1);
    EXPECT_EQ(item.GetCodigoAliquota(), "02");
    EXPECT_EQ(item.GetCodigoCFOP(), "5933");
    EXPECT_EQ(item.GetVlrFinalItem().int64, V(3.98).int64);
}

// Items from these three origins keep the 7.77 they arrive with, where a till item would be
// repriced to 1.99.
TEST_F(CQHTrataDadosCupomFiscalItens, DocumentItemsKeepTheirPrice) {
    for (uint8_t origem : {CQHDadosCupom::kOrigemPV, CQHDadosCupom::kOrigemDAV, CQHDadosCupom::kOrigemDAVOS}) {
        CQHDadosCupom cupom = Cupom(origem);
        Vende(cupom, Item(kProduto, 1, 7.77));
        EXPECT_EQ(cupom.GetRefItem(0).GetVlrUnitario().int64, V(7.77).int64);
    }
}

TEST_F(CQHTrataDadosCupomFiscalItens, TaxSubstitutionTakesTheBranchsSubstitutionCfop) {
    CQHDadosCupom cupom = Cupom();
    Vende(cupom, Item(kProdutoST, 2));
    EXPECT_EQ(cupom.GetRefItem(0).GetCodigoCFOP(), "5405");
    EXPECT_EQ(cupom.GetRefItem(0).GetPonteiroVelmoCFOP(), 5405);
    // No printer rate of 17 %: the caller's code stays.
    EXPECT_EQ(cupom.GetRefItem(0).GetCodigoAliquota(), "");
}

// One refusal: prepara spoils the fixture's tables, the coupon or the item, and mensagem and campo
// are the notice expected from AdicionaNovoItem.
struct CasoRecusa {
    const char* nome;
    std::function<void(CupomFiscalTeste&, CQHDadosCupom&, CQHDadosCupomItem&)> prepara;
    uint32_t mensagem;
    uint16_t campo;
};
// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalRecusas : public CupomFiscalTeste,
                                        public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(CQHTrataDadosCupomFiscalRecusas, RefusedItemLeavesTheCouponUnchanged) {
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem item = Item();
    GetParam().prepara(*this, cupom, item);
    // Taken after prepara, whose own changes to the coupon must not count as a difference.
    const CQHDadosCupom antes = cupom;
    EXPECT_FALSE(regra.AdicionaNovoItem(&cupom, &item, false, false));
    EsperaAviso(GetParam().mensagem, GetParam().campo);
    EXPECT_TRUE(cupom == antes);
}

// Each case spoils an item that would otherwise be accepted, so the expected message identifies
// the check that stopped it. The last one sits on the limit: a discount of 1.99 equals the table
// price and is already refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalRecusas,
    ::testing::Values(
        CasoRecusa{"NoPrinter", [](auto&, auto& c, auto&) { c.SetPonteiroEmissorECF(0); }, 208, 2},
        CasoRecusa{"PrinterUnreadable", [](auto&, auto& c, auto&) { c.SetPonteiroEmissorECF(9); }, 209, 2},
        CasoRecusa{"NoBranch", [](auto&, auto& c, auto&) { c.SetPonteiroFilial(0); }, 129, 3},
        CasoRecusa{"AfterPayment", [](auto&, auto& c, auto&) { c.SetVlrTotalRecebido(V(1)); }, 416, 7},
        CasoRecusa{"BadKind", [](auto&, auto&, auto& i) { i.SetTipoProdutoServico('X'); }, 122, 6},
        CasoRecusa{"NoKey", [](auto&, auto&, auto& i) { i.SetPonteiroProdutoServicoChave(0); }, 123, 7},
        CasoRecusa{"MissingProduct", [](auto&, auto&, auto& i) { i.SetPonteiroProdutoServicoChave(999); },
                   105, 7},
        CasoRecusa{"MissingService",
                   [](auto&, auto&, auto& i) {
                       // The kind has to change along with the key: 999 is missing in both cases,
                       // and only the 'S' turns message 105 into 106.
                       i.SetPonteiroProdutoServicoChave(999);
                       i.SetTipoProdutoServico('S');
                   },
                   106, 7},
        CasoRecusa{"ZeroQuantity", [](auto&, auto&, auto& i) { i.SetQuantidade(V(0)); }, 124, 8},
        CasoRecusa{"HalfUnitOfWholeUnits",
                   [](auto&, auto&, auto& i) {
                       // This product's unit takes no decimals, so 2.5 is refused; the notice
                       // names field 0, not the quantity field 8 used for a zero quantity.
                       i.SetPonteiroProdutoServicoChave(kProdutoST);
                       i.SetQuantidade(V(2.5));
                   },
                   604, 0},
        CasoRecusa{"ZeroPrice", [](auto&, auto&, auto& i) { i.SetVlrUnitario(V(0)); }, 125, 9},
        CasoRecusa{"TaxedAtZero", [](auto& t, auto&, auto&) { t.Produto(kProduto, 'P', 0, 'T', kUnidade2); }, 405, 7},
        CasoRecusa{"NoCfop",
                   [](auto& t, auto&, auto&) {
                       // Registers the branch again with just its key and state, which leaves it
                       // without CFOP codes for the item to take.
                       CQHDadosFilial filial;
                       filial.SetPonteiroFilial(kFilial);
                       filial.SetEstado("SP");
                       t.dados.DefineRegistro(kFilial, filial);
                   },
                   404, 7},
        CasoRecusa{"NoSalePrice",
                   [](auto& t, auto&, auto&) { t.dados.DefineFalha("GetPrecoUnitarioVenda", -7); }, 210, 9},
        CasoRecusa{"ServiceOnStandAloneInvoice",
                   [](auto&, auto& c, auto& i) {
                       // The same service is accepted on a till coupon, so the origin is what
                       // causes the refusal.
                       c.SetTipoOrigem(CQHDadosCupom::kOrigemNFAvulsa);
                       i.SetPonteiroProdutoServicoChave(kServico);
                       i.SetTipoProdutoServico('S');
                   },
                   471, 7},
        CasoRecusa{"DiscountNotBelowPrice",
                   [](auto&, auto&, auto& i) { i.SetDescontoUnitarioDigitado(V(1.99)); }, 128, 10}));

// A new number is the highest in use plus one, not the item count plus one: with items 1 and 3
// left, counting would give 3 again. RemoveItemCupomFiscal takes a position starting at 1, so the
// second removal of 2 hits item number 3. Its mirror entry goes too, and two items of 5.97 leave
// 11.94.
TEST_F(CQHTrataDadosCupomFiscalItens, NewNumberFollowsTheHighestAfterARemoval) {
    CQHDadosCupom cupom = Cupom();
    for (int i = 0; i < 3; ++i) Vende(cupom, Item());
    ASSERT_TRUE(regra.RemoveItemCupomFiscal(&cupom, 2));
    EXPECT_EQ(cupom.GetRefItem(0).GetNumeroItem(), 1u);
    EXPECT_EQ(cupom.GetRefItem(1).GetNumeroItem(), 3u);
    Vende(cupom, Item());
    EXPECT_EQ(cupom.GetRefItem(2).GetNumeroItem(), 4u);
    // Removing item 3 (index 1 + 1 = number 2 by the index rule is item 3).
    ASSERT_TRUE(regra.RemoveItemCupomFiscal(&cupom, 2));
    ASSERT_EQ(cupom.GetQuantidadeItemEspelho(), 2);
    EXPECT_EQ(cupom.GetRefItemEspelho(0).GetIndiceItem(), 1u);
    EXPECT_EQ(cupom.GetRefItemEspelho(1).GetIndiceItem(), 4u);
    EXPECT_EQ(cupom.GetVlrTotalItens().int64, V(11.94).int64);
}

// Item 0 means the last one. A validating call leaves its situation at 1, while the real one sets
// 2, logs movement type 6 and takes its 1.99 out of the totals, leaving 5.97. Cancelling the last
// again does not fall back to item 1 but gives 257; a number past the end gives 256.
TEST_F(CQHTrataDadosCupomFiscalItens, CancellingTheLastTwiceIsRefused) {
    CQHDadosCupom cupom = Cupom();
    Vende(cupom, Item());
    Vende(cupom, Item(kProduto, 1));
    ASSERT_TRUE(regra.CancelarItemCupomFiscal(&cupom, 0, true));
    EXPECT_EQ(cupom.GetRefItem(1).GetSituacaoItem(), 1);
    ASSERT_TRUE(regra.CancelarItemCupomFiscal(&cupom, 0, false));
    EXPECT_EQ(cupom.GetRefItem(1).GetSituacaoItem(), 2);
    EXPECT_EQ(cupom.GetRefItemEspelho(cupom.GetQuantidadeItemEspelho() - 1).GetTipoMovimentacao(), 6);
    EXPECT_EQ(cupom.GetVlrTotalItens().int64, V(5.97).int64);
    EXPECT_FALSE(regra.CancelarItemCupomFiscal(&cupom, 0, false));
    EsperaAviso(257, 0);
    EXPECT_FALSE(regra.CancelarItemCupomFiscal(&cupom, 3, false));
    EsperaAviso(256, 0);
}

struct CasoDesconto {
    // With tipoEntrada 0 valor is the discount, a percentage when percentual is 1 and otherwise an
    // amount per unit; with tipoEntrada 1 it is the wanted unit price.
    uint8_t tipoEntrada, percentual;
    double valor;
    uint32_t mensagem;  // 0: accepted
    // Expected final value of the three units; not read when mensagem is set.
    double final;
};

class CQHTrataDadosCupomFiscalDesconto : public CupomFiscalTeste,
                                         public ::testing::WithParamInterface<CasoDesconto> {};

TEST_P(CQHTrataDadosCupomFiscalDesconto, ItemDiscount) {
    const CasoDesconto& c = GetParam();
    CQHDadosCupom cupom = Cupom();
    Vende(cupom, Item(kProduto, 3));
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomItem saida;
    const bool ok = regra.EfetuaAcrescimoDescontoItemCupomFiscal(&cupom, &saida, 1, c.tipoEntrada,
                                                                 c.percentual, V(c.valor), false);
    EXPECT_EQ(ok, c.mensagem == 0);
    // A refusal must leave the coupon as it was, and there is no final value to compare.
    if (!ok) {
        EsperaAviso(c.mensagem, 0);
        EXPECT_TRUE(cupom == antes);
        return;
    }
    EXPECT_EQ(cupom.GetRefItem(0).GetVlrFinalItem().int64, V(c.final).int64);
    EXPECT_EQ(saida.GetVlrFinalItem().int64, V(c.final).int64);
}

// The units cost 1.99 each. 99.99 % gives 1.9898, cut to 1.98, so 0.01 x 3 = 0.03 remains, while
// 100 % is refused. An amount of 0.50 leaves 5.97 - 1.50 = 4.47. A wanted price of 1.50 gives
// 4.50, but 2.50 is above the table price and changes nothing.
INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosCupomFiscalDesconto,
                         ::testing::Values(CasoDesconto{0, 1, 100, 115, 0}, CasoDesconto{0, 1, 99.99, 0, 0.03},
                                           CasoDesconto{0, 0, 0.5, 0, 4.47},
                                           CasoDesconto{1, 0, 1.50, 0, 4.50},
                                           CasoDesconto{1, 0, 2.50, 0, 5.97},
                                           CasoDesconto{0, 0, 1.99, 128, 0}));

TEST_F(CQHTrataDadosCupomFiscalItens, SecondDiscountAndServiceWithoutPermissionAreRefused) {
    CQHDadosCupom cupom = Cupom();
    Vende(cupom, Item());
    Vende(cupom, Item(kServico, 1, 10, 'S'));
    CQHDadosCupomItem saida;
    ASSERT_TRUE(regra.EfetuaAcrescimoDescontoItemCupomFiscal(&cupom, &saida, 1, 0, 0, V(0.10), false));
    EXPECT_FALSE(regra.EfetuaAcrescimoDescontoItemCupomFiscal(&cupom, &saida, 1, 0, 0, V(0.10), false));
    EsperaAviso(196, 0);
    // Default masters replace both the branch record and the one under key 0, so neither grants
    // the service discount. Item 2 has no discount yet, which keeps message 196 out of play.
    CQHDadosMestreFilial mestreFilial;
    dados.DefineRegistro(kFilial, mestreFilial);
    dados.DefineRegistro(0u, CQHDadosMestre());
    EXPECT_FALSE(regra.EfetuaAcrescimoDescontoItemCupomFiscal(&cupom, &saida, 2, 0, 0, V(0.10), false));
    EsperaAviso(734, 0);
}

class CQHTrataDadosCupomFiscalKit : public CupomFiscalTeste {
protected:
    // Registers kKit as a kit; each entry is a branch, a component product and its quantity per
    // kit.
    void Kit(std::initializer_list<std::tuple<uint32_t, uint32_t, double>> entradas) {
        CQHDadosProdutoServico kit = Produto(kKit, 'P', 18, 'T', kUnidade2);
        kit.SetEhKitProduto(1);
        for (auto [filial, produto, quantidade] : entradas) {
            CQHDadosProdutoServicoComposicao e;
            e.SetPonteiroFilial(filial);
            e.SetPonteiroProdutoServicoChave(produto);
            e.SetQuantidade(V(quantidade));
            kit.AdicionaComposicao(e);
        }
        // kit is a local copy, so the rule sees the kit flag and the composition only once the
        // record is registered again.
        dados.DefineRegistro(kKit, kit);
    }
};

TEST_F(CQHTrataDadosCupomFiscalKit, KitWithoutPriceTakesTheSumOfItsComponents) {
    // The entry of branch 2 is skipped, since the coupon belongs to kFilial. The others give 2 x
    // 1.99 + 1 x 1.99 = 5.97, which becomes the price of a kit that came in at zero.
    Kit({{kFilial, kProduto, 2}, {2, kProduto, 9}, {kFilial, kProdutoST, 1}});
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem kit = Item(kKit, 1, 0);
    T_Lista<CQHDadosCupomItem> componentes;
    ASSERT_TRUE(regra.CalculaComposicao(&cupom, &kit, &componentes)) << Erro()->GetCodigoErro();
    ASSERT_EQ(componentes.GetQuantidade(), 2);
    EXPECT_EQ(componentes.GetRef(0).GetQuantidade().int64, V(2).int64);
    EXPECT_EQ(componentes.GetRef(0).GetPonteiroProdutoServicoChave(), kProduto);
    EXPECT_EQ(kit.GetVlrUnitario().int64, V(5.97).int64);
    EXPECT_EQ(componentes.GetRef(0).GetVlrFinalItem().int64 + componentes.GetRef(1).GetVlrFinalItem().int64,
              V(5.97).int64);
}

// Component quantities are cut, not rounded, to the decimals of the component's own unit; rounding
// would turn 0.4995 into 0.50.
TEST_F(CQHTrataDadosCupomFiscalKit, ComponentQuantityFollowsItsUnitDecimals) {
    Kit({{kFilial, kProdutoST, 2}, {kFilial, kProduto, 0.333}});
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem kit = Item(kKit, 1.5, 1.00);
    T_Lista<CQHDadosCupomItem> componentes;
    ASSERT_TRUE(regra.CalculaComposicao(&cupom, &kit, &componentes)) << Erro()->GetCodigoErro();
    // Whole units: 2 x 1.5 = 3; two decimals: 0.333 x 1.5 = 0.4995 -> 0.49.
    EXPECT_EQ(componentes.GetRef(0).GetQuantidade().int64, V(3).int64);
    EXPECT_EQ(componentes.GetRef(1).GetQuantidade().int64, V(0.49).int64);
}

// The parts add up to 2 x 1.99 = 3.98, so a kit at 4.00 is refused. A kit whose only entry belongs
// to another branch has no components and gets the same message.
TEST_F(CQHTrataDadosCupomFiscalKit, KitDearerThanItsPartsOrEmptyIsRefused) {
    Kit({{kFilial, kProduto, 2}});
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem kit = Item(kKit, 1, 4.00);
    T_Lista<CQHDadosCupomItem> componentes;
    EXPECT_FALSE(regra.CalculaComposicao(&cupom, &kit, &componentes));
    EsperaAviso(153, 7);
    Kit({{2, kProduto, 2}});
    kit = Item(kKit, 1, 0);
    componentes.RemoveTodos();
    EXPECT_FALSE(regra.CalculaComposicao(&cupom, &kit, &componentes));
    EsperaAviso(153, 7);
}

// Goes through AdicionaNovoItem, so the sale itself applies the kit limit: 5000 kits of two ask
// for 10000 units, and the notice points at the quantity, field 8.
TEST_F(CQHTrataDadosCupomFiscalKit, KitQuantityThatMakesTooManyComponentsIsRefused) {
    Kit({{kFilial, kProduto, 2}});
    CQHDadosCupom cupom = Cupom();
    CQHDadosCupomItem item = Item(kKit, 5000);
    EXPECT_FALSE(regra.AdicionaNovoItem(&cupom, &item, false, false));
    EsperaAviso(278, 8);
}

}  // namespace
}  // namespace cupom_teste
