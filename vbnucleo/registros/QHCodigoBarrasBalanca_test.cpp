/*
 * Fills a settings record through its setters, builds the splitter from it and feeds it literal
 * barcodes whose parts can be traced by hand. Recognition is driven by a table, while the
 * splitting tests compare the product code and the scaled number. Tests that need another layout
 * change the record before building the splitter, because the splitter works from its own copy.
 * The last test calls the static conversion, which uses no layout.
 */
#include "vbnucleo/registros/QHCodigoBarrasBalanca.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Prefix "2", six characters of product code, five of information, one check.
CQHDadosMestre MestreBalanca(uint8_t utiliza = 1) {
    CQHDadosMestre mestre;
    mestre.SetUtilizaBalanca(utiliza);
    mestre.SetIdentificadorCodigoBarras("2");
    mestre.SetQtdCodProdCodigoBarras(6);
    mestre.SetQtdInformacaoCodigoBarras(5);
    mestre.SetQtdVerificadorCodigoBarras(1);
    // The two type fields are not set here; the tests rely on their defaults meaning a numeric
    // product code and a weight.
    mestre.SetQtdDecimaisCodigoBarras(3);
    return mestre;
}

// The in-use flag is part of each row, so the same barcode can be tried with scale codes on and
// off.
struct CasoReconhece {
    const char* codigo;
    uint8_t utiliza;
    bool esperado;
};

class ReconheceCodigoBalanca : public testing::TestWithParam<CasoReconhece> {};

TEST_P(ReconheceCodigoBalanca, ByPrefixAndExactLength) {
    const CQHCodigoBarrasBalanca balanca(MestreBalanca(GetParam().utiliza));
    EXPECT_EQ(balanca.EhCodigoBalanca(GetParam().codigo), GetParam().esperado);
}

// The refused 12- and 14-character codes keep the right prefix, and the code starting with 7 keeps
// the right length, so each condition is tested alone.
INSTANTIATE_TEST_SUITE_P(
    CQHCodigoBarrasBalanca, ReconheceCodigoBalanca,
    testing::Values(CasoReconhece{"2001234012507", 1, true},    // 13 with the prefix
                    CasoReconhece{"200123401250", 1, false},    // 12 characters
                    CasoReconhece{"20012340125077", 1, false},  // 14 characters
                    CasoReconhece{"7001234012507", 1, false},   // other first character
                    CasoReconhece{"2001234012507", 0, false},   // scale codes not in use
                    CasoReconhece{"", 1, false}));

TEST(CQHCodigoBarrasBalanca, SplitsNumericCodeAndWeight) {
    const CQHCodigoBarrasBalanca balanca(MestreBalanca());
    std::string produto;
    CY informacao{};
    // Splits as 2, 001234, 01250 and 7; the last character only counts towards the length.
    ASSERT_TRUE(balanca.Decompoe("2001234012507", produto, informacao));
    EXPECT_EQ(produto, "1234");          // leading zeros removed
    EXPECT_EQ(informacao.int64, 12500);  // 01250 with three decimals = 1.250
    EXPECT_FALSE(balanca.InformaValor());
}

TEST(CQHCodigoBarrasBalanca, AlphanumericCodeKeepsLeadingZeros) {
    CQHDadosMestre mestre = MestreBalanca();
    // With type 1 the product code stays as cut, so 00A234 keeps its zeros; with type 0 it would
    // become A234.
    mestre.SetTipoCodProdCodigoBarras(1);
    mestre.SetTipoInformacaoCodigoBarras(1);
    mestre.SetQtdDecimaisCodigoBarras(2);
    const CQHCodigoBarrasBalanca balanca(mestre);
    std::string produto;
    CY informacao{};
    ASSERT_TRUE(balanca.Decompoe("200A234012507", produto, informacao));
    EXPECT_EQ(produto, "00A234");
    EXPECT_EQ(informacao.int64, 125000);  // 01250 with two decimals = 12.50
    EXPECT_TRUE(balanca.InformaValor());
}

TEST(CQHCodigoBarrasBalanca, RefusesNonDigitInformationAndLeavesOutputs) {
    // The first code passes the layout test and fails on the X in 0X250; the second already fails
    // on its prefix. Both outputs hold marker values to show that neither path writes them.
    const CQHCodigoBarrasBalanca balanca(MestreBalanca());
    std::string produto = "antes";
    CY informacao{.int64 = 77};
    EXPECT_FALSE(balanca.Decompoe("20012340X2507", produto, informacao));
    EXPECT_FALSE(balanca.Decompoe("7001234012507", produto, informacao));
    EXPECT_EQ(produto, "antes");
    EXPECT_EQ(informacao.int64, 77);
}

TEST(CQHCodigoBarrasBalanca, DecimalsBeyondFourAreDropped) {
    CQHDadosMestre mestre = MestreBalanca();
    mestre.SetQtdDecimaisCodigoBarras(5);
    const CQHCodigoBarrasBalanca balanca(mestre);
    std::string produto;
    CY informacao{};
    // The information part is 12345; one division by ten gives 1234, where rounding would have
    // given 1235.
    ASSERT_TRUE(balanca.Decompoe("2001234123457", produto, informacao));
    EXPECT_EQ(informacao.int64, 1234);  // 0.12345 kept as 0.1234
}

TEST(CQHCodigoBarrasBalanca, ValueBecomesQuantityThroughUnitPrice) {
    CY quantidade{};
    // 12.50 at 5.00 a unit is 2.5 units.
    ASSERT_TRUE(CQHCodigoBarrasBalanca::QuantidadePorValor(CY{.int64 = 125000}, CY{.int64 = 50000},
                                                           quantidade));
    EXPECT_EQ(quantidade.int64, 25000);
    // 10.00 at 3.00 is 3.33333..., four places.
    ASSERT_TRUE(CQHCodigoBarrasBalanca::QuantidadePorValor(CY{.int64 = 100000}, CY{.int64 = 30000},
                                                           quantidade));
    EXPECT_EQ(quantidade.int64, 33333);
    // A price of 0 is refused before any division is tried.
    EXPECT_FALSE(CQHCodigoBarrasBalanca::QuantidadePorValor(CY{.int64 = 100000}, CY{.int64 = 0},
                                                            quantidade));
}

}  // namespace
