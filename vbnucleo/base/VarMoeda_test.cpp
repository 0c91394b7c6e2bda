/*
 * Checks the CURRENCY conversions and product with tables of values that sit on or next to a
 * rounding tie or a range limit. Amounts are written as counts of ten-thousandths and built with
 * CyDe, so the expected results are exact integers. Where a table includes failures, the output
 * starts with a marker value that a failed call must leave in place.
 */
#include "vbnucleo/base/VarMoeda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(VarMoeda, CyFromR8RoundsTheDoubleProductHalfToEven) {
    // 1e14 becomes 10^18 ten-thousandths, which fits in 64 bits; 1e15 becomes 10^19, past the
    // limit of about 9.22 x 10^18. Infinity is no NaN, so it is the range test that stops it.
    const struct {
        double valor;
        HRESULT status;
        int64_t resultado;
    } casos[] = {
        {1.5, S_OK, 15000},
        {0.00025, S_OK, 2},      // 2.5 ten-thousandths: to even
        {0.00035, S_OK, 4},      // 3.5: to even
        {2.00025, S_OK, 20002},  // 20002.5: to even
        {0.12345, S_OK, 1234},   // 1234.5: to even
        {1.23455, S_OK, 12346},  // 12345.5: to even
        {-0.00025, S_OK, -2},
        {-0.00035, S_OK, -4},
        {0.00015, S_OK, 1},      // the double product is 1.4999999999999998
        {1.00005, S_OK, 10001},  // and this one 10000.500000000002
        {0.00004, S_OK, 0},
        {100000000000000.0, S_OK, 1000000000000000000},
        {1e15, DISP_E_OVERFLOW, 0},
        {-1e15, DISP_E_OVERFLOW, 0},
        {std::numeric_limits<double>::infinity(), DISP_E_OVERFLOW, 0},
        {std::nan(""), DISP_E_OVERFLOW, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // No case expects 777, so finding it afterwards shows that the failed call wrote nothing.
        CY r = CyDe(777);
        EXPECT_EQ(VarCyFromR8(c.valor, &r), c.status);
        EXPECT_EQ(r.int64, c.status == S_OK ? c.resultado : 777);
    }
}

TEST(VarMoeda, R8FromCyDividesByTenThousand) {
    double d = 0;
    ASSERT_EQ(VarR8FromCy(CyDe(-12345), &d), S_OK);
    // Exact equality holds because one division, rounded to the nearest double, gives the same
    // double as the literal.
    EXPECT_EQ(d, -1.2345);
    ASSERT_EQ(VarR8FromCy(CyDe(15000), &d), S_OK);
    EXPECT_EQ(d, 1.5);
}

TEST(VarMoeda, CyMulIsTheExactProductRoundedToFourPlaces) {
    // The result is the product of the two counts divided by 10000: 12345 x 12345 = 152399025,
    // which gives 15239.9025 and rounds to 15240.
    const struct {
        int64_t esquerda, direita;
        HRESULT status;
        int64_t resultado;
    } casos[] = {
        {15000, 20000, S_OK, 30000},  // 1.5 x 2
        {12345, 10000, S_OK, 12345},  // x 1
        {1, 5000, S_OK, 0},           // 0.00005: to even
        {3, 5000, S_OK, 2},           // 0.00015: to even
        {12345, 12345, S_OK, 15240},  // 1.52399025
        {-12345, 12345, S_OK, -15240},
        {33333, 30000, S_OK, 99999},  // 3.3333 x 3
        {INT64_MAX, 20000, DISP_E_OVERFLOW, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esquerda);
        CY r = CyDe(777);
        EXPECT_EQ(VarCyMul(CyDe(c.esquerda), CyDe(c.direita), &r), c.status);
        EXPECT_EQ(r.int64, c.status == S_OK ? c.resultado : 777);
    }
}

TEST(VarMoeda, IntegerConversionsRoundHalfToEvenAndReportOverflow) {
    // Each amount goes through a signed and an unsigned target, since one rounded value may fit
    // only one of them. 655355000 is 65535.5, a tie that goes to the even 65536: one too many for
    // 16 bits, but fine for 32. At the lower end, -2147483648.5 goes to the even INT32_MIN and
    // still fits.
    const struct {
        int64_t valor;
        HRESULT i4;
        int32_t emI4;
        HRESULT ui2;
        uint16_t emUI2;
    } casos[] = {
        {25000, S_OK, 2, S_OK, 2},
        {35000, S_OK, 4, S_OK, 4},
        {25001, S_OK, 3, S_OK, 3},
        {24999, S_OK, 2, S_OK, 2},
        {-25000, S_OK, -2, DISP_E_OVERFLOW, 0},
        {-5000, S_OK, 0, S_OK, 0},  // -0.5 rounds to 0, which fits
        {-6000, S_OK, -1, DISP_E_OVERFLOW, 0},
        {655354000, S_OK, 65535, S_OK, 65535},
        {655355000, S_OK, 65536, DISP_E_OVERFLOW, 0},
        {21474836475000, DISP_E_OVERFLOW, 0, DISP_E_OVERFLOW, 0},
        {21474836465000, S_OK, INT32_MAX - 1, DISP_E_OVERFLOW, 0},  // 2147483646.5
        {-21474836485000, S_OK, INT32_MIN, DISP_E_OVERFLOW, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        int32_t i4 = 99;
        uint16_t ui2 = 99;
        EXPECT_EQ(VarI4FromCy(CyDe(c.valor), &i4), c.i4);
        EXPECT_EQ(i4, c.i4 == S_OK ? c.emI4 : 99);
        EXPECT_EQ(VarUI2FromCy(CyDe(c.valor), &ui2), c.ui2);
        EXPECT_EQ(ui2, c.ui2 == S_OK ? c.emUI2 : 99);
    }
    // 254.5 ties down to the even 254, while 255.5 ties up to 256 and overflows, although its
    // whole part would fit.
    uint8_t ui1 = 0;
    EXPECT_EQ(VarUI1FromCy(CyDe(2545000), &ui1), S_OK);
    EXPECT_EQ(ui1, 254);
    EXPECT_EQ(VarUI1FromCy(CyDe(2555000), &ui1), DISP_E_OVERFLOW);
    // The same limit for 32 bits: 4294967295 fits exactly, and half a unit more rounds to
    // 4294967296.
    uint32_t ui4 = 0;
    EXPECT_EQ(VarUI4FromCy(CyDe(42949672950000), &ui4), S_OK);
    EXPECT_EQ(ui4, UINT32_MAX);
    EXPECT_EQ(VarUI4FromCy(CyDe(42949672955000), &ui4), DISP_E_OVERFLOW);
}

}  // namespace
