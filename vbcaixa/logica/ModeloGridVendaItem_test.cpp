/*
 * Checks the grid's texts, row rules, layout and column table without a window. The fixture stores
 * one product and its unit in the test data access, opens the routines on it and gives the model a
 * coupon with one item and known totals; each test then appends mirror entries with Espelho and
 * reads rows back with Linha. The layout and column tests call static methods only and need no
 * fixture.
 */
#include "vbcaixa/logica/ModeloGridVendaItem.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

// Amounts are in ten-thousandths: Cy(15000) is 1,5.
CY Cy(int64_t decimilesimos) { return CyDe(decimilesimos); }

// The model borrows the coupon's address, so entries a test appends after SetUp are seen at once.
// The product has key 100 and points to the unit with key 5; the item names the product by the
// same key.
class ModeloGridVendaItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        CQHDadosUnidadeMedida kg;
        kg.SetCodigo("KG");
        kg.SetCasasDecimais(3);
        instala.Dados().DefineRegistro(5u, kg);
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(100);
        p.SetCodigoProdutoServicoVelmo("000123");
        p.SetNomeProdutoServico("QUEIJO");
        p.SetPonteiroUnidadeMedida(5);
        // Three decimals, unlike the fallback of 2, so "12,345" proves that the product was read.
        p.SetCasasDecimaisValorUnitario(3);
        instala.Dados().DefineRegistro(100u, p);
        rotinas.SetBaseLocal(true);
        // A fatal failure here ends SetUp, and the test body is not run.
        ASSERT_EQ(rotinas.Inicializa("EMP01", 1, 1), 0);
        modelo.SetCupom(&cupom);
        modelo.SetConexoes(rotinas.GetConexoes());

        CQHDadosCupomItem item;
        item.SetNumeroItem(1);
        item.SetPonteiroProdutoServicoChave(100);
        item.SetQuantidade(Cy(15000));
        item.SetVlrUnitario(Cy(123450));
        // 18,517: the expected "18,51" tells cutting from rounding, which would give 18,52.
        item.SetVlrTotalItem(Cy(185170));
        item.SetVlrDescontoUnitario(Cy(10000));
        item.SetVlrTotalDesconto(Cy(15000));
        item.SetVlrAcrescimoUnitario(Cy(2000));
        item.SetVlrTotalAcrescimo(Cy(3000));
        cupom.AdicionaItem(item);
        cupom.SetVlrDescontoCondicaoPgto(Cy(10000));
        cupom.SetVlrTotalDescontosItens(Cy(15000));
        cupom.SetVlrDescontoEspecial(Cy(5000));
        cupom.SetVlrAcrescimosCondicaoPagto(Cy(20000));
        cupom.SetVlrTotalAcrescimosItens(Cy(3000));
    }
    // Appends one entry; indice is the item's 1-based index, 0 for entries about the whole coupon.
    void Espelho(uint8_t tipo, uint32_t indice) {
        CQHDadosCupomEspelho e;
        e.SetTipoMovimentacao(tipo);
        e.SetIndiceItem(indice);
        cupom.AdicionaItemEspelho(e);
    }
    // Passes the mirror's present size, so the row-count check in Apresenta is met.
    ModeloGridVendaItem::Linha Linha(long registro) {
        return modelo.Apresenta(registro, cupom.GetQuantidadeItemEspelho());
    }

    // Being declared first, it is built before rotinas and destroyed after it.
    CInstalaAcessoTeste instala;
    CQHBaseParaRotinas rotinas;
    CQHDadosCupom cupom;
    ModeloGridVendaItem modelo;
};

// One row for each of the seven kinds, compared cell by cell so that a value in a column its kind
// should leave blank also fails.
TEST_F(ModeloGridVendaItemTest, EachKindPresentsItsColumns) {
    Espelho(1, 1);
    Espelho(2, 1);
    Espelho(4, 1);
    Espelho(6, 1);
    Espelho(3, 0);
    Espelho(5, 0);
    Espelho(7, 0);
    ASSERT_EQ(modelo.GetQuantidadeLinhas(), 7);
    using L = std::vector<std::string>;
    const L esperado[] = {
        {"1", "000123", "QUEIJO", "1,500", "KG", "12,345", "18,51"},
        {"", "", "Desconto Item 001", "", "", "-1,000", "-1,50"},
        {"", "", "Acréscimo Item 001", "", "", "0,200", "0,30"},
        {"", "", "Cancelamento Item 001", "", "", "", ""},
        {"", "", "Desconto Cupom Fiscal", "", "", "", "-3,00"},
        {"", "", "Acrescimo Cupom Fiscal", "", "", "", "2,30"},
        {"", "", "Cancelamento Cupom Fiscal", "", "", "", ""},
    };
    for (long r = 0; r < 7; ++r) {
        const auto linha = Linha(r);
        // The cells are copied into a vector because plain arrays do not compare by content.
        EXPECT_EQ(L(std::begin(linha.celula), std::end(linha.celula)), esperado[r]) << r;
    }
}

// The coupon's discount and surcharge rows show its totals, which a later
// entry changes: the grid redraws them, not only the rows appended.
TEST_F(ModeloGridVendaItemTest, OnlyTheCouponsOwnDiscountOrSurchargeRowsShowItsTotals) {
    // The mirror is still empty: asking for five rows must not read an entry.
    EXPECT_FALSE(modelo.TemLinhaTotalCupom(5));
    Espelho(1, 1);
    Espelho(2, 1);
    Espelho(4, 1);
    Espelho(6, 1);
    Espelho(7, 0);
    EXPECT_FALSE(modelo.TemLinhaTotalCupom(5));
    for (int tipo : {3, 5}) {
        SCOPED_TRACE(tipo);
        // Empties the mirror so that kind 3 of the first round cannot make the round for kind 5
        // pass.
        cupom.RemoveTodosItemEspelho();
        Espelho(1, 1);
        Espelho(static_cast<uint8_t>(tipo), 0);
        EXPECT_TRUE(modelo.TemLinhaTotalCupom(2));
        EXPECT_TRUE(modelo.TemLinhaTotalCupom(9));
        // The total is in the second row, outside the one row asked about.
        EXPECT_FALSE(modelo.TemLinhaTotalCupom(1));
    }
}

TEST_F(ModeloGridVendaItemTest, MismatchedRowCountGivesEmptyCells) {
    Espelho(1, 1);
    Espelho(2, 1);
    // Row 0 exists, but the grid claims 1 row and the mirror has 2.
    const auto linha = modelo.Apresenta(0, 1);
    for (const std::string& c : linha.celula) EXPECT_EQ(c, "");
}

TEST_F(ModeloGridVendaItemTest, DiscountWithoutItemShowsNothing) {
    // Index 0 names no item.
    Espelho(2, 0);
    for (const std::string& c : Linha(0).celula) EXPECT_EQ(c, "");
}

TEST_F(ModeloGridVendaItemTest, RowOrItemOutsideItsListThrows) {
    Espelho(1, 2);  // the coupon has one item
    // Three different checks: here the entry exists but its item 2 does not, next the row is past
    // the mirror's end, and last the negative row is refused by Apresenta itself.
    EXPECT_THROW(Linha(0), CInvalidArgException);
    EXPECT_THROW(Linha(1), CInvalidArgException);
    EXPECT_THROW(Linha(-1), CInvalidArgException);
}

TEST_F(ModeloGridVendaItemTest, UnknownKindGivesEmptyText) {
    // Kind 1 is valid but has no kind text; 8 is the first number past the known ones.
    EXPECT_EQ(ModeloGridVendaItem::GetTextoTipoMovimentacao(1), "");
    EXPECT_EQ(ModeloGridVendaItem::GetTextoTipoMovimentacao(8), "");
    Espelho(9, 1);
    for (const std::string& c : Linha(0).celula) EXPECT_EQ(c, "");
}

TEST(ModeloGridVendaItemLeiaute, FontsAndWidthsFollowTheWindow) {
    struct Caso {
        int largura, altura, n;
        double celula, cabecalho;
    };
    // Height 400 gives n = 20, 20 / 1.6 = 12.5 and 10.5 for the header. Heights 200 and 19 fall
    // under the floor of 9, the latter with n = 0.
    for (const Caso& c : {Caso{1000, 400, 20, 12.5, 10.5}, Caso{1000, 200, 10, 9, 9},
                          Caso{1000, 19, 0, 9, 9}, Caso{1000, 800, 40, 25, 23}}) {
        const auto l = ModeloGridVendaItem::CalculaLeiaute(c.largura, c.altura);
        EXPECT_EQ(l.n, c.n) << c.altura;
        EXPECT_DOUBLE_EQ(l.fonteCelula, c.celula) << c.altura;
        EXPECT_DOUBLE_EQ(l.fonteCabecalho, c.cabecalho) << c.altura;
    }
    // A width that divides unevenly shows the truncation: 13 % of 999 is 129.87 and gives 129.
    const auto l = ModeloGridVendaItem::CalculaLeiaute(999, 400);
    EXPECT_EQ(std::vector<int>(std::begin(l.larguras), std::end(l.larguras)),
              (std::vector<int>{49, 129, 399, 99, 49, 119, 119}));
}

// 9,999 showed as "#######": the quantity column is as wide as the largest
// quantity the field allows, taken from the name column.
TEST(ModeloGridVendaItemLeiaute, QuantityColumnHoldsTheLargestQuantity) {
    EXPECT_EQ(ModeloGridVendaItem::TextoQuantidadeMaxima(), "9.999,999");
    // 10 % of 600 is 60 and the name has 240; reaching 85 costs the name 25.
    auto l = ModeloGridVendaItem::CalculaLeiaute(600, 400);
    ASSERT_EQ(l.larguras[3], 60);
    ModeloGridVendaItem::GarantaLargura(l, ModeloGridVendaItem::kColunaQuantidade, 85);
    EXPECT_EQ(l.larguras[3], 85);
    EXPECT_EQ(l.larguras[2], 240 - 25);
    // Already wide enough.
    ModeloGridVendaItem::GarantaLargura(l, ModeloGridVendaItem::kColunaQuantidade, 50);
    EXPECT_EQ(l.larguras[3], 85);
    // A narrow grid: the name column is not taken below the quantity's width.
    auto estreito = ModeloGridVendaItem::CalculaLeiaute(200, 400);
    // The quantity starts at 20 and lacks 65, which would leave the name 15 of its 80; the name
    // keeps its 80 and the quantity still grows.
    ModeloGridVendaItem::GarantaLargura(estreito, ModeloGridVendaItem::kColunaQuantidade, 85);
    EXPECT_EQ(estreito.larguras[3], 85);
    EXPECT_EQ(estreito.larguras[2], 80);
    // The code column of the till's narrow grid holds a 13-digit bar code.
    auto caixa = ModeloGridVendaItem::CalculaLeiaute(622, 230);
    ASSERT_EQ(caixa.larguras[1], 80);
    ModeloGridVendaItem::GarantaLargura(caixa, ModeloGridVendaItem::kColunaCodigo, 103);
    EXPECT_EQ(caixa.larguras[1], 103);
    EXPECT_EQ(caixa.larguras[2], 248 - 23);
}

TEST(ModeloGridVendaItemColunas, TableOfColumns) {
    EXPECT_STREQ(ModeloGridVendaItem::GetColuna(0).titulo, "Nr");
    EXPECT_EQ(ModeloGridVendaItem::GetColuna(6).ultimo, 2u);
    EXPECT_EQ(ModeloGridVendaItem::GetColuna(3).tipo, 6);
    EXPECT_THROW(ModeloGridVendaItem::GetColuna(7), CInvalidArgException);
}

}  // namespace
