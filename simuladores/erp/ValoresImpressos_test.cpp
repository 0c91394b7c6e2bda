/*
 * Compares printed amounts and columns with literal texts, among them values on both sides of a
 * rounding half and the smallest 64-bit integer.
 */
#include "simuladores/erp/ValoresImpressos.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ValorImpresso, DecimalsRoundedAndThousandsGrouped) {
    const struct {
        int64_t valor;
        int casas;
        const char* texto;
    } casos[] = {
        {12345000, 2, "1.234,50"}, {5000, 2, "0,50"},       {-5000, 2, "-0,50"},
        {10050, 2, "1,01"},        {10049, 2, "1,00"},      {-10050, 2, "-1,01"},
        {99999990000, 0, "9.999.999"}, {15, 3, "0,002"},    {12345, 4, "1,2345"},
        {-1, 2, "0,00"},           {1234567890000, 2, "123.456.789,00"},
    };
    for (const auto& c : casos) EXPECT_EQ(velmo_erp::ValorImpresso(c.valor, c.casas), c.texto);
    // With 4 decimals the step is 1, so nothing is rounded; this value's magnitude,
    // 9223372036854775808, does not fit in int64_t.
    EXPECT_EQ(velmo_erp::ValorImpresso(std::numeric_limits<int64_t>::min(), 4),
              "-922.337.203.685.477,5808");
}

TEST(ValorImpresso, ColumnsPaddedOrCut) {
    EXPECT_EQ(velmo_erp::Coluna("UN", 4), "UN  ");
    EXPECT_EQ(velmo_erp::Coluna("1,00", 6, true), "  1,00");
    EXPECT_EQ(velmo_erp::Coluna("ABCDEF", 3), "ABC");
}

}  // namespace
