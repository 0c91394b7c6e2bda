/*
 * Tests the money class on raw CURRENCY integers, where 10000 is one unit of money, so expected
 * values are exact. Tables of cases drive the rounding modes, the choice of decimals and the
 * formatted text; further tests cover the ends of the 64-bit range and conversion from a double.
 */
#include "vbnucleo/base/QHCurrencyEx.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// The three-field constructor stores its arguments untouched, so the result comes from Normaliza
// alone.
int64_t Normalizado(int64_t valor, int16_t decimais, int32_t modo) {
    CQHCurrencyEx c(CyDe(valor), decimais, modo);
    c.Normaliza();
    return c.m_valor.int64;
}

struct CasoNormaliza {
    int32_t modo;
    int16_t decimais;
    int64_t valor;
    int64_t resultado;
};

TEST(CQHCurrencyEx, NormalizaRoundsByMode) {
    // The halves tell the modes apart. For 12250 at 2 decimals ABNT keeps 122, which is even, and
    // gives 12200; for 12350 it keeps 123, which is odd, and gives 12400. In mode 0, 24949 first
    // becomes 24900 and then 20000, while 24950 becomes 25000 and then 30000.
    const CasoNormaliza casos[] = {
        // Half away from zero.
        {0, 2, 12349, 12300},
        {0, 2, 12350, 12400},
        {0, 2, -12350, -12400},
        {0, 0, 25000, 30000},
        {0, 0, -25000, -30000},
        {0, 0, 24950, 30000},  // first to 2.50, then to 3
        {0, 0, 24949, 20000},
        // Truncation.
        {1, 2, 12399, 12300},
        {1, 2, -12399, -12300},
        {1, 0, 29999, 20000},
        {1, 0, -29999, -20000},
        // ABNT.
        {2, 2, 12250, 12200},
        {2, 2, 12350, 12400},
        {2, 2, 12251, 12300},
        {2, 2, 12249, 12200},
        {2, 2, 12260, 12300},
        {2, 2, 9950, 10000},
        {2, 2, -12350, -12400},
        {2, 0, 25000, 20000},
        {2, 0, 35000, 40000},
        {2, 0, 25001, 30000},
        {2, 0, 24999, 20000},
        {2, 0, -25000, -20000},
        {2, 0, 99995000, 100000000},  // carries into a new digit
        // Decimals other than 2 or 0, and unknown modes, change nothing.
        {0, 4, 12345, 12345},
        {1, 1, 12345, 12345},
        {2, 3, 12345, 12345},
        {3, 2, 12345, 12345},
        {-1, 0, 12345, 12345},
    };
    for (const CasoNormaliza& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.modo << " decimals " << c.decimais << " value " << c.valor);
        EXPECT_EQ(Normalizado(c.valor, c.decimais, c.modo), c.resultado);
    }
}

TEST(CQHCurrencyEx, RoundingPastTheRangeKeepsTheLastUnitThatFits) {
    // INT64_MAX ends in 5807, so rounding to whole units goes up past the range and must step back
    // by 10000 to this value.
    const int64_t ultimaUnidade = INT64_MAX / 10000 * 10000;
    EXPECT_EQ(Normalizado(INT64_MAX, 0, 0), ultimaUnidade);
    EXPECT_EQ(Normalizado(INT64_MAX, 0, 2), ultimaUnidade);
    EXPECT_EQ(Normalizado(INT64_MIN + 1, 0, 2), -ultimaUnidade);
    EXPECT_EQ(Normalizado(INT64_MIN, 0, 0), -ultimaUnidade);
    // At 2 decimals the dropped digits are 07, so this rounds down and needs no step back.
    EXPECT_EQ(Normalizado(INT64_MAX, 2, 0), INT64_MAX / 100 * 100);
    EXPECT_EQ(Normalizado(INT64_MIN, 2, 1), INT64_MIN / 100 * 100);
}

TEST(CQHCurrencyEx, SetTipoDecimaisFollowsTheUnitsPlaces) {
    const struct {
        int16_t casas;
        int16_t decimais;
        int64_t valor;
    } casos[] = {{0, 0, 10000}, {1, 2, 12300}, {2, 2, 12300}, {3, 4, 12399}, {-1, 4, 12399}};
    for (const auto& c : casos) {
        CQHCurrencyEx v(CyDe(12399), 4, ARREDONDAMENTO_TRUNCA);
        v.SetTipoDecimais(c.casas);
        EXPECT_EQ(v.m_decimais, c.decimais) << c.casas;
        EXPECT_EQ(v.m_valor.int64, c.valor) << c.casas;
    }
}

TEST(CQHCurrencyEx, FromDoubleUsesTheCurrencyConversion) {
    CQHCurrencyEx c(1.23456);
    // The conversion itself rounds 1.23456 to four places; the truncating mode does not act at 4
    // decimals.
    EXPECT_EQ(c.m_valor.int64, 12346);
    EXPECT_EQ(c.m_decimais, 4);
    EXPECT_EQ(c.m_modo, ARREDONDAMENTO_TRUNCA);

    c.m_decimais = 2;
    // 2.999 converts to 29990 and is then cut to 29900, since SetValor normalises with the
    // decimals set just before.
    c.SetValor(2.999);
    EXPECT_EQ(c.m_valor.int64, 29900);
    EXPECT_DOUBLE_EQ(c.GetValorDouble(), 2.99);
}

TEST(CQHCurrencyEx, FormataWritesThePortugueseNumber) {
    // Normalisation comes before formatting, so 1234.5678 at 2 decimals ends in ,56 or ,57 by
    // mode. One decimal is not normalised, which leaves the rounding to the formatter.
    const struct {
        int64_t valor;
        int16_t decimais;
        int32_t modo;
        const char* texto;
    } casos[] = {
        {12345000, 2, 1, "1.234,50"},
        {-5000, 2, 1, "-0,50"},
        {12345678, 2, 1, "1.234,56"},
        {12345678, 2, 0, "1.234,57"},
        {12345678, 0, 1, "1.234"},
        {12345678, 4, 1, "1.234,5678"},
        {12345678, 1, 1, "1.234,6"},  // one place: the formatter rounds
        {0, 2, 1, "0,00"},
        {12345678901230000, 2, 1, "1.234.567.890.123,00"},
        {12345, 2, 1, "1,23"},
        {12345, 9, 1, "1,234500000"},
        {12345, 10, 1, ""},  // the formatter refuses more than nine places
    };
    for (const auto& c : casos) {
        CQHCurrencyEx v(CyDe(c.valor), c.decimais, c.modo);
        EXPECT_EQ(v.Formata(), c.texto) << c.valor << " at " << c.decimais;
    }
}

}  // namespace
