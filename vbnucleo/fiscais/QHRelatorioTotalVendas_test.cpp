/*
 * Tests the sales report in two ways: whole runs over a fake data source, whose output lines are
 * compared as text, and direct calls to the static helpers Acumula and Baldes. The run tests store
 * a coupon or a position, choose field codes in Gerador().campos and then call Executa, so that
 * setup has to come first.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalVendas.h"

#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"

namespace {

class TotalVendasTeste : public RelatorioTeste {
protected:
    CQHDadosFiltroRelTotalVendas filtro_;
};

// Each entry holds the field code, expected text, width and type number: 1 for text, 34 for the
// quantity and 32 for money, matching the branches of TipoCampo.
const std::vector<CampoEsperado> kCamposTVE = {
    {101, "17/03/2026", 12, 1},
    {102, "001", 6, 1},
    {104, "ECF01", 26, 1},
    {109, "Vendedor Um", 52, 1},
    // A consumer's document and name, the document cut to 19 characters.
    {111, "Maria Souza", 52, 1},
    {112, "123.456.789-09", 20, 1},
    {201, "7891000100103", 26, 1},
    {202, "Arroz", 200, 1},
    {203, "KG", 4, 1},
    {204, "5,000", 16, 34},
    {206, "0,00", 16, 32},
    {208, "77,00", 16, 32},
    {209, "77,00", 16, 32},
    {210, "P11", 26, 1},
};

TEST_F(TotalVendasTeste, FieldTable) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = Codigos(kCamposTVE);
    CQHRelatorioTotalVendas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    // All counted items share one product and one coupon, so they collapse into a single line. The
    // assertion also guards the access to linhas[0].
    ASSERT_EQ(linhas.size(), 1u);
    ConfereLinha(linhas[0], kCamposTVE);
}

TEST_F(TotalVendasTeste, AverageUnitPriceIsWeightedByGrossTotals) {
    CQHDadosCupom cupom = CupomExemplo();
    // Only the 10,00 x 1 and 20,00 x 3 items.
    cupom.DeletarItem(3);
    // Index 3 was removed first, so index 2 still names the intended item.
    cupom.DeletarItem(2);
    DefineCupom(100, cupom);
    Gerador().campos = {205};
    CQHRelatorioTotalVendas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    ASSERT_EQ(Linhas().size(), 1u);
    // Gross totals are 10 and 60, giving (10 x 10 + 60 x 20) / 70 = 18,5714; weighting by quantity
    // would give 70 / 4 = 17,5000 instead.
    EXPECT_EQ(Textos(Linhas()[0]), (std::vector<std::string>{"18,5714"}));
}

TEST(CQHRelatorioTotalVendas, ZeroGrossValueGivesAverageZero) {
    CQHRelatorioTotalVendas::REG_VALORES valores;
    // Quantity 1,0000 at unit price 5,0000 but gross total 0: the price has no weight, while the
    // quantity must still be added.
    CQHRelatorioTotalVendas::Acumula(&valores, Cy(10000), Cy(50000), Cy(0), Cy(0), Cy(0), Cy(0));
    EXPECT_EQ(valores.VlrUnitarioMedio.int64, 0);
    EXPECT_EQ(valores.Quantidade.int64, 10000);
}

TEST(CQHRelatorioTotalVendas, BucketsFollowTheCoupons) {
    EXPECT_EQ(CQHRelatorioTotalVendas::Baldes(0), 17u);
    EXPECT_EQ(CQHRelatorioTotalVendas::Baldes(1), 1u);
    // 10 x 1.21 is 12.1, which shows the cut toward zero.
    EXPECT_EQ(CQHRelatorioTotalVendas::Baldes(10), 12u);
    EXPECT_EQ(CQHRelatorioTotalVendas::Baldes(100), 121u);
}

TEST_F(TotalVendasTeste, FailedCouponReadReturnsItsStatus) {
    _REG_QH_POSICAO_CUPOMPS perdida{};
    // No coupon is stored at this position, so the search finds it but the read fails.
    perdida.Posicao = 101;
    Dados().posicoesCupom.push_back(perdida);
    Gerador().campos = {208};
    CQHRelatorioTotalVendas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), CDadosAcessoTeste::kNaoEncontrado);
}

}  // namespace

namespace {

// A filter without dates reaches the coupon search without dates, so the
// server's own bounds (which run to today) apply: a 2027 day is reported.
TEST_F(TotalVendasTeste, FilterWithoutDatesKeepsDaysPast2026) {
    CQHDadosCupom cupom = CupomExemplo();
    cupom.SetDataMovimentacao(20270105);
    DefineCupom(100, cupom);
    Gerador().campos = {101, 208};
    CQHRelatorioTotalVendas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    ASSERT_EQ(Dados().filtrosCupom.size(), 1u);
    EXPECT_EQ(Dados().filtrosCupom[0].DataMovimentacaoInicial, 0u);
    EXPECT_EQ(Dados().filtrosCupom[0].DataMovimentacaoFinal, 0u);
    ASSERT_EQ(Linhas().size(), 1u);
    // The date 20270105 is year, month and day in one number; the items are untouched, so the
    // total stays 77,00.
    EXPECT_EQ(Textos(Linhas()[0]), (std::vector<std::string>{"05/01/2027", "77,00"}));
}

}  // namespace
