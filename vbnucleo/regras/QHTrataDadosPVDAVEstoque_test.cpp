/*
 * Checks the stock rules against balances set up as records in a fake data source. Some tests add
 * lines straight to a document and call the balance and validation methods, while others go
 * through inserting and changing items, where the stock check runs as part of the operation.
 * Refusals are expected as message 132 on field 10, raised as a question to the user. Counting the
 * calls to the balance search shows when stock is not read at all or is read just once.
 */
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

#include <gtest/gtest.h>

#include "vbnucleo/regras/PVDAVTeste.h"

namespace {

using namespace pvdav_teste;

// Turns the stock question on in the master record for each test and adds helpers for lots, lot
// balances and lines with a given status.
class CQHTrataDadosPVDAVEstoqueTest : public CQHTrataDadosPVDAVTest {
protected:
    void SetUp() override {
        CQHTrataDadosPVDAVTest::SetUp();
        Mestre(1, 1);
    }
    // The lot keys other than the storage place are fixed at 7, 8, 9 and 1, so a test varies only
    // local to hit or miss a balance.
    static CQHDadosPVDAVItem ComLote(CQHDadosPVDAVItem item, uint32_t local) {
        CQHDadosPVDAVItemLote lote;
        lote.SetPonteiroLocalArmazenagem(local);
        lote.SetPonteiroLoteES(7);
        lote.SetPonteiroVolumeES(8);
        lote.SetPonteiroForLote(9);
        lote.SetTipoProducao(1);
        item.AdicionaLote(lote);
        return item;
    }
    // Uses the same volume, forLote and production type as ComLote. The record therefore fits such
    // an item when local agrees and lote is 7.
    void SaldoLote(uint32_t numero, uint32_t local, uint32_t lote, double quantidade) {
        CQHDadosSaldoLoteEstoque s;
        s.SetPonteiroVelmoLocal(local);
        s.SetPonteiroVelmoLote(lote);
        s.SetPonteiroVelmoVolume(8);
        s.SetPonteiroVelmoForLote(9);
        s.SetTipoProducao(1);
        s.SetQuantidade(V(quantidade));
        dados.DefineRegistro(numero, s);
    }
    // Adds the line directly to the document, so no validation runs and any status or quantity can
    // be set up.
    static void Linha(CQHDadosPVDAV* d, uint32_t produto, double quantidade, uint8_t situacao) {
        CQHDadosPVDAVItem i = Item(produto, quantidade, 1);
        i.SetSituacaoItem(situacao);
        d->AdicionaItem(i);
    }
};

TEST_F(CQHTrataDadosPVDAVEstoqueTest, BalanceLessWhatTheDocumentTakes) {
    Saldo(100, 10, 5);
    CQHDadosPVDAV d = Documento(2, 0);
    Linha(&d, kProduto, 10, 0);
    Linha(&d, kProduto, 4, 3);   // cancelled, gives its quantity back
    Linha(&d, kProduto, 50, 2);  // cancelled: ignored
    Linha(&d, kProduto, 50, 4);  // excluded: ignored
    Linha(&d, kKit, 3, 0);       // 3 kits of 2 each
    Linha(&d, kServico, 1, 0);   // does not contain the product
    CY saldo{};
    ASSERT_TRUE(regra.GetSaldoEstoque(&d, kProduto, &saldo));
    // 100 - 10 - 5 leaves 85 before the lines; less 10, plus 4, less the 6 inside the kits gives
    // 73.
    EXPECT_EQ(saldo.int64, V(100 - 10 - 5 - 10 + 4 - 6).int64);
}

TEST_F(CQHTrataDadosPVDAVEstoqueTest, ShortageAndMissingBalanceAskTheUser) {
    CQHDadosPVDAV d = Documento(2, 0);
    CQHDadosPVDAVItem item = Item(kProduto, 5, 1);
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &item), 132, 10, CQHDadosErro::kQuestionamento);
    // A balance equal to the quantity is enough.
    Saldo(5);
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&d, &item));
    // One unit used by a line leaves 4, which no longer covers 5.
    Linha(&d, kProduto, 1, 0);
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &item), 132, 10, CQHDadosErro::kQuestionamento);
    CQHDadosSaldoEstoque outro;
    dados.DefineRegistro(2u, outro);  // two balance records
    // One unit would fit in the 4 left, so this refusal can only come from finding two balance
    // records.
    item.SetQuantidade(V(1));
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &item), 132, 10, CQHDadosErro::kQuestionamento);
    // Services, and a master that does not ask, read no stock.
    const int buscas = dados.Chamadas("BuscaSaldoEstoque");
    CQHDadosPVDAVItem servico = Item(kServico, 99, 1, 'S');
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&d, &servico));
    Mestre(0, 1);
    // The master record is buffered; without clearing it the check would still see the old
    // setting.
    regra.GetConexoes()->LimparBuffer();
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&d, &item));
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), buscas);
}

TEST_F(CQHTrataDadosPVDAVEstoqueTest, LotsMatchOnFiveKeysAndStorage0HasNothing) {
    CQHDadosPVDAV d = Documento(2, 0);
    // Differs from the item's lot only in lote, 6 against 7. Its 50 would cover each quantity
    // below if that key were not compared.
    SaldoLote(1, 3, 6, 50);
    SaldoLote(2, 3, 7, 4);
    CQHDadosPVDAVItem item = ComLote(Item(kProduto, 4, 1), 3);
    EXPECT_TRUE(regra.ValidarSaldoEstoque(&d, &item));
    item.SetQuantidade(V(4.01));
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &item), 132, 10, CQHDadosErro::kQuestionamento);
    // Storage place 0 is refused although it has no search of its own: the balance simply stays 0.
    CQHDadosPVDAVItem semLocal = ComLote(Item(kProduto, 1, 1), 0);
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &semLocal), 132, 10, CQHDadosErro::kQuestionamento);
    CQHDadosPVDAVItem outroLocal = ComLote(Item(kProduto, 1, 1), 4);
    EsperaRecusa(regra.ValidarSaldoEstoque(&d, &outroLocal), 132, 10, CQHDadosErro::kQuestionamento);
    // Items with lots do not touch the product balance.
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 0);
}

TEST_F(CQHTrataDadosPVDAVEstoqueTest, KitNeedsEachComponent) {
    Saldo(6);
    CQHDadosPVDAV d = Documento(2, 0);
    CQHDadosPVDAVItem kit = Item(kKit, 3, 0);
    // 3 kits of 2 need 6, exactly what is in stock.
    EXPECT_TRUE(regra.InsereItemPVDAV(&d, &kit, true, false));
    CQHDadosPVDAVItem outro = Item(kKit, 1, 0);
    // 6 - 6 taken by the first kit leaves nothing for 2 more.
    EsperaRecusa(regra.InsereItemPVDAV(&d, &outro, true, false), 132, 10,
                 CQHDadosErro::kQuestionamento);
    // The refused kit was not added to the document.
    EXPECT_EQ(d.GetQuantidadeItem(), 1);
    // With the third argument false the same kit goes in despite the shortage.
    EXPECT_TRUE(regra.InsereItemPVDAV(&d, &outro, false, false));
}

TEST_F(CQHTrataDadosPVDAVEstoqueTest, ChangingALineDoesNotCountItsOldQuantity) {
    Saldo(10);
    CQHDadosPVDAV d = Documento(2, 0);
    CQHDadosPVDAVItem item = Item(kProduto, 8, 1);
    ASSERT_TRUE(regra.InsereItemPVDAV(&d, &item, true, false));
    CQHDadosPVDAVItem novo = Item(kProduto, 9, 1);
    EXPECT_TRUE(regra.AlteraItemPVDAV(&d, &d.GetRefItem(0), &novo));
    d.SetItem(0, novo);
    // A copy of the old line is found in the document too.
    CQHDadosPVDAVItem copia = d.GetRefItem(0);
    CQHDadosPVDAVItem demais = Item(kProduto, 10.01, 1);
    // The old 9 is left out here as well, so the limit is the full 10, and 10.01 is just above it.
    EsperaRecusa(regra.AlteraItemPVDAV(&d, &copia, &demais), 132, 10,
                 CQHDadosErro::kQuestionamento);
    CQHDadosPVDAVItem exato = Item(kProduto, 10, 1);
    copia = d.GetRefItem(0);
    EXPECT_TRUE(regra.AlteraItemPVDAV(&d, &copia, &exato));
}

TEST_F(CQHTrataDadosPVDAVEstoqueTest, WholeDocumentChecksEachProductOnce) {
    Saldo(10);
    CQHDadosPVDAV d = Documento(2, 0);
    Linha(&d, kProduto, 4, 0);
    Linha(&d, kProduto, 6, 0);
    Linha(&d, kProduto, 3, 2);
    Linha(&d, kServico, 9, 0);
    // Linha creates a product line; changed to a service, it must not start a search of its own.
    d.GetRefItem(3).SetTipoProdutoServico('S');
    EXPECT_TRUE(regra.VerificaTotalEstoque(&d));
    // Two active lines of the same product lead to a single search, and 10 - 4 - 6 = 0 passes.
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 1);
    // Brings the balance to -0.5, below the zero quantity that is compared.
    Linha(&d, kProduto, 0.5, 0);
    EsperaRecusa(regra.VerificaTotalEstoque(&d), 132, 10, CQHDadosErro::kQuestionamento);
    // A lot line is checked against its lot balance as stored.
    CQHDadosPVDAV l = Documento(2, 0);
    // The 99 is not weighed against the lot balance of 0, since the total check sets the quantity
    // to 0. Only the negative balance stored next is refused.
    l.AdicionaItem(ComLote(Item(kProduto, 99, 1), 3));
    SaldoLote(1, 3, 7, 0);
    EXPECT_TRUE(regra.VerificaTotalEstoque(&l));
    SaldoLote(1, 3, 7, -1);
    EsperaRecusa(regra.VerificaTotalEstoque(&l), 132, 10, CQHDadosErro::kQuestionamento);
}

}  // namespace
