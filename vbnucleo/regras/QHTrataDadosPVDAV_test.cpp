/*
 * Exercises the rules that keep a pre-sale or DAV document consistent while its items are
 * inserted, changed, cancelled and removed. A test builds a document and items with the fixture's
 * helpers, passes pointers to the rule, and reads the results back from those same objects:
 * completed items, running totals, payment condition, kit components and log entries. Refusals are
 * compared by message number, field number and kind of error. Steps within a test share one
 * document, so later totals and log counts depend on the earlier calls.
 */
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

#include <gtest/gtest.h>

#include "vbnucleo/regras/PVDAVTeste.h"

namespace {

using namespace pvdav_teste;

TEST_F(CQHTrataDadosPVDAVTest, InsertCompletesTheItemKeepsTotalsAndDropsTheCondition) {
    CQHDadosPVDAV d = Documento(2, 0);
    CQHDadosPVDAVItem item = Item(kProduto, 2, 10);
    item.SetTipoDescontoDigitado(2);
    item.SetDescontoUnitarioDigitado(V(10));
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &item, false, true));
    // Must hold before the reference below is taken, as index 0 needs a stored item.
    ASSERT_EQ(d.GetQuantidadeItem(), 1);
    const CQHDadosPVDAVItem& i = d.GetRefItem(0);
    EXPECT_EQ(i.GetAliquota().int64, V(18).int64);
    EXPECT_EQ(i.GetSituacaoTributaria(), 'T');
    EXPECT_EQ(i.GetVlrUnitarioIPI().int64, V(0.05).int64);
    EXPECT_EQ(i.GetVlrUnitario().int64, V(10).int64);  // the table price is not taken
    // Discount kind 2 reads the typed 10 as a percentage: 10% of 10.00 is 1.00 per unit. With 2
    // units the document gets 20.00 of items and 2.00 of discount.
    EXPECT_EQ(i.GetVlrDescontoUnitario().int64, V(1).int64);
    EXPECT_EQ(d.GetVlrTotalItens().int64, V(20).int64);
    EXPECT_EQ(d.GetVlrTotalDescontoItens().int64, V(2).int64);
    EXPECT_EQ(d.GetQtdTotalItens().int64, V(2).int64);
    // 0 + 18.00 + the old condition discount 1.00, then the condition is gone.
    EXPECT_EQ(d.GetVlrTotalAPagar().int64, V(19).int64);
    EXPECT_EQ(d.GetVlrDescontoCondicaoPgto().int64, 0);
    EXPECT_EQ(d.GetPonteiroCondicaoPagto(), 0u);
    EXPECT_EQ(d.GetPonteiroFormaPagto(), 0u);
    EXPECT_EQ(d.GetQuantidadeParcela(), 0);
    EXPECT_EQ(d.GetQuantidadeLog(), 0);  // never stored

    // A service is completed by other rules than the product above: rate 5 instead of 18, status
    // 'S' instead of 'T', and no IPI.
    CQHDadosPVDAVItem servico = Item(kServico, 1, 3, 'S');
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &servico, false, false));
    EXPECT_EQ(d.GetRefItem(1).GetAliquota().int64, V(5).int64);
    EXPECT_EQ(d.GetRefItem(1).GetSituacaoTributaria(), 'S');
    EXPECT_EQ(d.GetRefItem(1).GetVlrUnitarioIPI().int64, 0);
}

TEST_F(CQHTrataDadosPVDAVTest, StoredDavLogsEveryItemChange) {
    CQHDadosPVDAV d = Documento(2, 77);
    CQHDadosPVDAVItem a = Item(kProduto, 1, 10), b = Item(kProduto, 2, 10);
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &a, false, false));
    CQHDadosPVDAVItem novo = Item(kProduto, 3, 10);
    // AlteraItemPVDAV moves the totals from the old item to the new one and logs the old, but the
    // list is updated by the SetItem that follows. Totals run 10, then 30 after the change, 50
    // with b, 30 once b is cancelled and 0 after the removal.
    ASSERT_TRUE(regra.AlteraItemPVDAV(&d, &d.GetRefItem(0), &novo));
    d.SetItem(0, novo);
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &b, false, false));
    EXPECT_TRUE(regra.CancelaItemPVDAV(&d, &d.GetRefItem(1)));
    EXPECT_EQ(d.GetRefItem(1).GetSituacaoItem(), 2);
    EXPECT_EQ(d.GetQtdTotalItens().int64, V(3).int64);
    EXPECT_EQ(d.GetVlrTotalItens().int64, V(30).int64);
    EXPECT_TRUE(regra.RemoveItemPVDAV(&d, &d.GetRefItem(0)));
    EXPECT_EQ(d.GetVlrTotalItens().int64, 0);
    std::vector<int> tipos;
    for (int i = 0; i < d.GetQuantidadeLog(); ++i) tipos.push_back(d.GetRefLog(i).GetTipoAlteracao());
    // In call order: insertion 1, change 2, insertion 1, cancellation 2, removal 4. A cancellation
    // is therefore logged under the same kind as a change.
    EXPECT_EQ(tipos, (std::vector<int>{1, 2, 1, 2, 4}));
    EXPECT_EQ(d.GetRefLog(1).GetQuantidade().int64, V(1).int64);  // the old item
    EXPECT_EQ(d.GetRefLog(0).GetPonteiroUsuario(), 9u);
    EXPECT_NE(d.GetRefLog(0).GetDataAlteracao(), 0u);

    // Already out: cancelling does nothing; removing logs and keeps the totals.
    const CY total = d.GetVlrTotalItens();
    // Index 1 still means b, because the removal above left the items in their places.
    EXPECT_TRUE(regra.CancelaItemPVDAV(&d, &d.GetRefItem(1)));
    EXPECT_EQ(d.GetQuantidadeLog(), 5);
    EXPECT_TRUE(regra.RemoveItemPVDAV(&d, &d.GetRefItem(1)));
    EXPECT_EQ(d.GetQuantidadeLog(), 6);
    EXPECT_EQ(d.GetVlrTotalItens().int64, total.int64);
    // A cancelled item cannot be changed.
    EXPECT_FALSE(regra.AlteraItemPVDAV(&d, &d.GetRefItem(1), &novo));
    // This refusal is told by the return value alone; callers find no error code to show.
    EXPECT_EQ(Erro()->GetCodigoErro(), 0u);
}

TEST_F(CQHTrataDadosPVDAVTest, PreSalesAreNeverLogged) {
    CQHTrataDadosPV pv;
    ASSERT_EQ(pv.Inicializa("EMP01", 9, 1), 0);
    // The document carries the same 77 that makes the DAV rule log, so the empty log below comes
    // from the pre-sale rule and not from an unstored document.
    CQHDadosPVDAV d = Documento(1, 77);
    CQHDadosPVDAVItem a = Item(kProduto, 1, 10);
    ASSERT_TRUE(pv.InsereItemPVDAV(&d, &a, false, false));
    EXPECT_TRUE(pv.RemoveItemPVDAV(&d, &d.GetRefItem(0)));
    EXPECT_EQ(d.GetQuantidadeLog(), 0);
    EXPECT_TRUE(pv.ValidaTipoRegistro(&d));
    EXPECT_FALSE(regra.ValidaTipoRegistro(&d));
}

TEST_F(CQHTrataDadosPVDAVTest, ItemChecksInOrder) {
    struct Caso {
        const char* nome;
        CQHDadosPVDAVItem item;
        uint32_t mensagem;
        uint16_t campo;
        uint8_t tipo;
    };
    // Takes the item by value, so a case alters its own copy and base stays valid for the next
    // one.
    auto com = [](CQHDadosPVDAVItem i, auto muda) {
        muda(i);
        return i;
    };
    const CQHDadosPVDAVItem base = Item(kProduto, 1, 10);
    // The first case breaks both kind and quantity and still expects 122, which pins the kind
    // check ahead of the quantity check. In the last case the typed 10 counts as an amount and
    // uses up the whole price of 10.00; as a percentage it would leave 9.00.
    const std::vector<Caso> casos = {
        {"kind", com(base, [](auto& i) { i.SetTipoProdutoServico('X'); i.SetQuantidade(V(0)); }), 122, 8, 0},
        {"product", com(base, [](auto& i) { i.SetPonteiroProdutoServicoChave(0); }), 123, 9, 0},
        {"quantity", com(base, [](auto& i) { i.SetQuantidade(V(0)); }), 124, 10, 0},
        {"unknown product", com(base, [](auto& i) { i.SetPonteiroProdutoServicoChave(999); }), 105, 9, 0},
        {"unknown service", com(base, [](auto& i) {
             i.SetPonteiroProdutoServicoChave(999);
             i.SetTipoProdutoServico('S');
         }), 106, 9, 0},
        {"decimals", com(base, [](auto& i) { i.SetQuantidade(V(1.234)); }), 604, 0, 0},
        {"price", com(base, [](auto& i) { i.SetVlrUnitario(V(0)); }), 125, 11, 0},
        {"negative discount", com(base, [](auto& i) { i.SetDescontoUnitarioDigitado(V(-1)); }), 126, 12, 0},
        {"discount kind", com(base, [](auto& i) { i.SetTipoDescontoDigitado(3); }), 127, 13, 0},
        {"nothing left", com(base, [](auto& i) { i.SetDescontoUnitarioDigitado(V(10)); }), 128, 12, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A copy is needed since the case is const and ValidarDadosItem writes the computed unit
        // discount into the item it gets.
        CQHDadosPVDAVItem item = c.item;
        EsperaRecusa(regra.ValidarDadosItem(&item), c.mensagem, c.campo, c.tipo);
    }
    // No price, table changes forbidden and no default table: a question.
    Mestre(0, 0, 0);
    CQHDadosPVDAVItem item = com(base, [](auto& i) { i.SetVlrUnitario(V(0)); });
    EsperaRecusa(regra.ValidarDadosItem(&item), 248, 11, CQHDadosErro::kQuestionamento);
    // With table 30 as the default, the same unpriced item gets the plain price error 125 instead
    // of the question.
    Mestre(0, 0, 30);
    EsperaRecusa(regra.ValidarDadosItem(&item), 125, 11);
}

// 10% of 19.99 is 1.999, which must become 1.99; rounding to the nearest cent would give 2.00.
TEST_F(CQHTrataDadosPVDAVTest, PercentageDiscountIsTruncatedToCents) {
    CQHDadosPVDAVItem item = Item(kProduto, 1, 19.99);
    item.SetTipoDescontoDigitado(2);
    item.SetDescontoUnitarioDigitado(V(10));
    ASSERT_TRUE(regra.ValidarDadosItem(&item));
    EXPECT_EQ(item.GetVlrDescontoUnitario().int64, V(1.99).int64);
    // No typed discount leaves the unit discount alone.
    item.SetDescontoUnitarioDigitado(V(0));
    // 0.50 differs from both zero and the 1.99 computed before, so a reset or a leftover would
    // show.
    item.SetVlrDescontoUnitario(V(0.5));
    ASSERT_TRUE(regra.ValidarDadosItem(&item));
    EXPECT_EQ(item.GetVlrDescontoUnitario().int64, V(0.5).int64);
}

TEST_F(CQHTrataDadosPVDAVTest, KitCompositionOfTheDocumentsBranch) {
    CQHDadosPVDAV d = Documento(2, 0);
    // A price of 0 asks the insertion to fill in the sum of the components.
    CQHDadosPVDAVItem kit = Item(kKit, 1, 0);
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &kit, false, false));
    const CQHDadosPVDAVItem& k = d.GetRefItem(0);
    ASSERT_EQ(k.GetQuantidadeComposicao(), 1);
    const CQHDadosPVDAVItemComposicao& c = k.GetRefComposicao(0);
    EXPECT_EQ(c.GetPonteiroProdutoServicoChave(), kProduto);
    EXPECT_EQ(c.GetQuantidade().int64, V(2).int64);
    EXPECT_EQ(c.GetVlrUnitario().int64, V(1.50).int64);
    EXPECT_EQ(c.GetAliquota().int64, V(18).int64);
    EXPECT_EQ(k.GetVlrUnitario().int64, V(3).int64);  // 2 x 1.50

    // One cent above the 3.00 that the components add up to is enough for a refusal, and the
    // refused kit must not reach the document.
    CQHDadosPVDAVItem caro = Item(kKit, 1, 3.01);
    EsperaRecusa(regra.InsereItemPVDAV(&d, &caro, false, false), 153, 9);
    EXPECT_EQ(d.GetQuantidadeItem(), 1);

    // Only another branch's entries: no component and a sum of 0.
    CQHDadosPVDAVItem outro = Item(kKitOutraFilial, 1, 0);
    EsperaRecusa(regra.InsereItemPVDAV(&d, &outro, false, false), 125, 11);
    EXPECT_EQ(outro.GetQuantidadeComposicao(), 0);
    // With no component the sum is 0, so a typed price of 2.00 already exceeds it.
    outro = Item(kKitOutraFilial, 1, 2);
    EsperaRecusa(regra.InsereItemPVDAV(&d, &outro, false, false), 153, 9);

    CQHDadosProdutoServico grande;
    ASSERT_EQ(regra.GetConexoes()->LeBufferProdutoServico(kKit, &grande, 0xFFFF), 0);
    grande.GetRefComposicao(0).SetQuantidade(V(4000));
    // Stored under a new key, so the record of kKit stays as it was. At 4000 per kit, 3 kits need
    // 12000 units of the component, and the insertion is refused.
    grande.SetPonteiroProdutoServicoChave(302);
    dados.DefineRegistro(302u, grande);
    CQHDadosPVDAVItem tres = Item(302, 3, 0);
    EsperaRecusa(regra.InsereItemPVDAV(&d, &tres, false, false), 278, 9);
}

}  // namespace
