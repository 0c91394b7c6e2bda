/*
 * Exercises the coupon grid model on coupons built in memory: the two list filters, the row range
 * checks, the cell texts and the column layout. The filter and range tests need no connections,
 * since item numbers come from the coupon through the index that Preenche builds. The cell test
 * goes through a fixture, because code and name come from a product read.
 */
#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

// Amounts are raw currency integers with four implied decimals: 500 is 0,05 and the fixed unit
// value 123450000 is 12.345,00. The quantity stays unset, so a test that needs one sets it itself.
CQHDadosCupomItem ItemTeste(uint32_t numero, uint8_t situacao, int64_t desconto, uint8_t tipo) {
    CQHDadosCupomItem i;
    i.SetNumeroItem(numero);
    i.SetSituacaoItem(situacao);
    i.SetVlrDescontoUnitario(CyDe(desconto));
    i.SetTipoProdutoServico(tipo);
    i.SetVlrUnitario(CyDe(123450000));
    return i;
}

// Items 1..5: sold product, cancelled product, discounted product, sold
// service, discounted service.
CQHDadosCupom CupomTeste() {
    CQHDadosCupom c;
    c.AdicionaItem(ItemTeste(1, 1, 0, 'P'));
    c.AdicionaItem(ItemTeste(2, 2, 0, 'P'));
    c.AdicionaItem(ItemTeste(3, 1, 500, 'P'));
    c.AdicionaItem(ItemTeste(4, 1, 0, 'S'));
    c.AdicionaItem(ItemTeste(5, 1, 500, 'S'));
    return c;
}

std::vector<uint32_t> Numeros(const ModeloGridCupomFiscalItem& g) {
    std::vector<uint32_t> n;
    for (int l = 0; l < g.GetQuantidadeLinhas(); ++l) n.push_back(g.NumeroItem(l));
    return n;
}

TEST(ModeloGridCupomFiscalItem, FiltrosDeItens) {
    struct Caso {
        bool comDesconto;
        bool servicos;
        std::vector<uint32_t> esperados;
    };
    const Caso casos[] = {
        // Cancelled items never appear; the two filters leave out what they name.
        {true, true, {1, 3, 4, 5}},
        {false, true, {1, 4}},
        {true, false, {1, 3}},
        {false, false, {1}},
    };
    for (const Caso& c : casos) {
        CQHDadosCupom cupom = CupomTeste();
        ModeloGridCupomFiscalItem g;
        g.SetCupom(&cupom);
        g.ListarItensComDesconto = c.comDesconto;
        g.ListarServicos = c.servicos;
        // The filters are set before this call because they decide which items enter the index.
        // With both off, only item 1 of the five is left.
        g.Preenche();
        EXPECT_EQ(Numeros(g), c.esperados) << c.comDesconto << c.servicos;
    }
}

TEST(ModeloGridCupomFiscalItem, LinhaForaDaListaLanca) {
    CQHDadosCupom cupom = CupomTeste();
    ModeloGridCupomFiscalItem g;
    g.SetCupom(&cupom);
    g.Preenche();
    EXPECT_THROW(g.NumeroItem(-1), std::out_of_range);
    // The four active items give rows 0 to 3, so 4 is the first row past the end.
    EXPECT_THROW(g.NumeroItem(4), std::out_of_range);
    // Items gone from the coupon after the fill.
    cupom.RemoveTodosItem();
    // The model only borrows the coupon and is not filled again, so its index still holds row 0
    // while the item behind it is gone.
    EXPECT_THROW(g.NumeroItem(0), std::out_of_range);
    EXPECT_THROW(g.TextoCelula(0, ModeloGridCupomFiscalItem::ColunaNome), std::out_of_range);
}

class ModeloGridCupomFiscalItemTest : public PainelVendaTeste {};

TEST_F(ModeloGridCupomFiscalItemTest, TextosDasCelulas) {
    Inicia();
    CQHDadosCupom cupom;
    CQHDadosCupomItem comProduto = ItemTeste(8, 1, 0, 'P');
    comProduto.SetPonteiroProdutoServicoChave(kProduto);
    cupom.AdicionaItem(comProduto);
    CQHDadosCupomItem semProduto = ItemTeste(9, 1, 0, 'P');  // no product key
    semProduto.SetQuantidade(CyDe(99990000));
    cupom.AdicionaItem(semProduto);
    ModeloGridCupomFiscalItem g;
    g.SetCupom(&cupom);
    g.SetConexoes(motor->GetConexoes());
    g.Preenche();
    using M = ModeloGridCupomFiscalItem;
    EXPECT_EQ(g.TextoCelula(0, M::ColunaNumero), "8");
    EXPECT_EQ(g.TextoCelula(0, M::ColunaCodigo), "7891000100103");
    EXPECT_EQ(g.TextoCelula(0, M::ColunaNome), "ARROZ TIPO 1");
    EXPECT_EQ(g.TextoCelula(0, M::ColunaValor), "12.345,00");
    EXPECT_EQ(g.TextoCelula(1, M::ColunaCodigo), "");
    EXPECT_EQ(g.TextoCelula(1, M::ColunaNome), "");
    // The list showed the unit price alone (3,65 for a 36.496,35 line): the
    // quantity stands beside it, with the unit's decimals when it is known.
    EXPECT_EQ(g.TextoCelula(1, M::ColunaQuantidade), "9.999,000");
    EXPECT_EQ(g.TextoCelula(1, M::ColunaValor), "12.345,00");
    // Only the first digit is compared, as the decimals after it depend on the unit of the
    // product.
    EXPECT_EQ(g.TextoCelula(0, M::ColunaQuantidade).substr(0, 1), "0");
}

TEST(ModeloGridCupomFiscalItem, LayoutProporcionalAJanela) {
    // Sizes that do not divide evenly show the truncation: 305 / 10 gives 30, and 18 % of 999 is
    // 179,82, which gives 179. The five widths add up to 995, so 4 pixels stay unused.
    const auto l = ModeloGridCupomFiscalItem::CalculaLayout(999, 305);
    EXPECT_EQ(l.alturaLinha, 30);
    EXPECT_EQ(l.larguras[0], 99);
    EXPECT_EQ(l.larguras[1], 179);
    EXPECT_EQ(l.larguras[2], 419);
    EXPECT_EQ(l.larguras[3], 139);
    EXPECT_EQ(l.larguras[4], 159);
}

}  // namespace
