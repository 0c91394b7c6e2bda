/*
 * Checks the column texts of the coupon list and the date ranges of the movement tree. The column
 * tests define master records in the fixture's data layer and read them through its connection,
 * while the range tests are plain tables of inputs and expected yyyymmdd numbers. Together they
 * fix the formats the grid shows and the rule that a zero pointer causes no read.
 */
#include "vbnotas/logica/TextosNotas.h"

#include <gtest/gtest.h>

#include "vbnotas/logica/NotasTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

using namespace notas_teste;

class TextosNotas : public NotasTeste {};

// One coupon fills the thirteen columns, and the expected texts follow the caption order, so a
// swapped case in the switch fails under its caption.
TEST_F(TextosNotas, ColumnsShowTheCouponAndItsMasterData) {
    CQHDadosFilial filial;
    filial.SetCodigo("001");
    filial.SetNomeFantasia("LOJA CENTRO");
    dados.DefineRegistro(7u, filial);
    CQHDadosVendedor vendedor;
    vendedor.SetNome("ANA");
    dados.DefineRegistro(5u, vendedor);
    CQHDadosEmissorECF ecf;
    ecf.SetCodigo("E01");
    dados.DefineRegistro(3u, ecf);

    CQHDadosCupom c = Cupom(20261215, 42, 4, 32);
    // These pointers match the keys 7, 5 and 3 under which the master records were defined.
    c.SetPonteiroFilial(7);
    c.SetPonteiroVendedor(5);
    c.SetPonteiroEmissorECF(3);
    c.SetDataEmissao(20261216);
    // The largest 32-bit unsigned value; formatted as signed it would show as -1.
    c.SetNumeroCOO(4294967295u);
    CY total{};
    total.int64 = 1234500;  // 123,45
    c.SetVlrTotalAPagar(total);
    // Only the stock flag is set, so the last two columns must differ: "S" and then "N".
    c.SetIntegradoEstoque(1);
    const std::vector<std::string> esperado = {
        "20261215-000042", "001",    "LOJA CENTRO", "ANA",       "E01", "15/12/2026", "16/12/2026",
        "4294967295",      "123,45", "Nota Fiscal", "NF Avulsa", "S",   "N"};
    CQHBufferDados* buffer = logica.GetRegras().GetConexoes();
    for (int i = 0; i < kColunasNotas; ++i) {
        std::string texto;
        EXPECT_TRUE(TextoColunaNotas(c, i, buffer, texto));
        EXPECT_EQ(texto, esperado[static_cast<size_t>(i)]) << kTitulosColunasNotas[i];
    }
    std::string texto;
    // Index 13 is the first one past the table.
    EXPECT_FALSE(TextoColunaNotas(c, kColunasNotas, buffer, texto));
}

TEST_F(TextosNotas, ZeroPointersLeaveTheirCellsEmptyWithoutReading) {
    const CQHDadosCupom c = Cupom(20261215, 1, 1, 1);
    for (int i : {1, 2, 3, 4}) {
        // Starts non-empty to prove that the function clears the cell and does not merely leave it
        // alone.
        std::string texto = "x";
        EXPECT_TRUE(TextoColunaNotas(c, i, logica.GetRegras().GetConexoes(), texto));
        EXPECT_EQ(texto, "") << i;
    }
    EXPECT_EQ(
        dados.Chamadas("LeFilial") + dados.Chamadas("LeVendedor") + dados.Chamadas("LeEmissorECF"),
        0);
}

// February appears in a leap year and in a common one, ending on 29 and 28. December 2026 checks
// that stepping to the next month crosses the year correctly.
TEST(FaixaDoNo, TreeTextGivesTheMovementRange) {
    const struct {
        const char* texto;
        uint32_t inicial, final;
    } casos[] = {{"2026", 20260101, 20261231},  {"02/24", 20240201, 20240229},
                 {"02/26", 20260201, 20260228}, {"12/26", 20261201, 20261231},
                 {"01/27", 20270101, 20270131}, {"15/12/26", 20261215, 20261215},
                 {"Movimentação", 0, 0},        {"", 0, 0}};
    for (const auto& c : casos) {
        const FaixaMovimento f = FaixaDoNo(c.texto);
        EXPECT_EQ(f.inicial, c.inicial) << c.texto;
        EXPECT_EQ(f.final, c.final) << c.texto;
    }
}

// With no months set, a today in December 2026 ends the period on 20261231 and one in March 2028
// on 20280331. The last two rows give both months, and there today must have no effect, even when
// it is years later.
TEST(PeriodoArvore, DefaultPeriodReachesTheCurrentMonthAfter2026) {
    const struct {
        uint32_t mesInicial, mesFinal, hoje;
        uint32_t inicial, final;
    } casos[] = {{0, 0, 20261215, 20120101, 20261231},
                 {0, 0, 20280310, 20120101, 20280331},
                 {202401, 202402, 20280310, 20240101, 20240229},
                 {201905, 202302, 20261215, 20190501, 20230228}};
    for (const auto& c : casos) {
        const FaixaMovimento f = PeriodoArvore(c.mesInicial, c.mesFinal, c.hoje);
        EXPECT_EQ(f.inicial, c.inicial) << c.hoje;
        EXPECT_EQ(f.final, c.final) << c.hoje;
    }
}
