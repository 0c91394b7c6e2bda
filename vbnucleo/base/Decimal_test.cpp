/*
 * Tests the DECIMAL operations against literal results, comparing digits, scale and sign and not
 * just the numeric value. D turns text into a DECIMAL and Texto turns it back without normalizing,
 * so 2.50 and 2.5 count as different results. Most tests run tables of cases, with the input or
 * case name traced so that a failing row can be told from the others. Outputs of calls expected to
 * fail are mostly filled beforehand, to show that nothing was written.
 */
#include "vbnucleo/base/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

namespace {

using u128 = unsigned __int128;

// 2^96 - 1, the largest magnitude.
const u128 kMaximo = (static_cast<u128>(1) << 96) - 1;

// 10^n, exact up to n = 38, the last power of ten that fits in 128 bits.
u128 Dez(int n) {
    u128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Reads "-12.345" into a DECIMAL of exactly the digits written.
DECIMAL D(const std::string& texto) {
    u128 m = 0;
    uint8_t escala = 0;
    bool fracao = false;
    for (char c : texto) {
        if (c == '.') {
            fracao = true;
        } else if (c >= '0' && c <= '9') {
            m = m * 10 + static_cast<unsigned>(c - '0');
            // Each digit after the point raises the scale, zeros included: "1.50" becomes 150 at
            // scale 2. Other characters are skipped without complaint, and a minus counts only in
            // first position.
            if (fracao) ++escala;
        }
    }
    // The sign is kept for a zero as well, so "-0" yields a negative zero.
    return DecimalDe(m, escala, texto[0] == '-');
}

std::string Texto(const DECIMAL& d) {
    u128 m = MagnitudeDecimal(d);
    std::string digitos;
    // The body runs at least once so that a zero magnitude still writes a digit.
    do {
        digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    // Pads until one digit is left before the point: 5 at scale 3 becomes 0005, then 0.005.
    if (digitos.size() <= d.scale) digitos.insert(0, d.scale - digitos.size() + 1, '0');
    if (d.scale > 0) digitos.insert(digitos.size() - d.scale, ".");
    return (d.sign & DECIMAL_NEG ? "-" : "") + digitos;
}

using Operacao = HRESULT (*)(const DECIMAL*, const DECIMAL*, DECIMAL*);

// One row of the table. resultado is compared only when status is S_OK; for failures the loop
// checks the old output instead.
struct CasoBinario {
    const char* nome;
    Operacao operacao;
    DECIMAL esquerda;
    DECIMAL direita;
    HRESULT status;
    std::string resultado;  // digits and scale exactly as the platform gives them
};

TEST(Decimal, BinaryOperationsGiveThePlatformsResults) {
    // The two rows past scale 28 show both sides of a tie. 1 * 5 is 5 at scale 29, half a unit
    // between 0 and 1, and goes to 0; 3 * 5 is 15, halfway between 1 and 2, and goes to 2.
    const CasoBinario casos[] = {
        {"add aligns scales", VarDecAdd, D("1.5"), D("2.25"), S_OK, "3.75"},
        {"add keeps the larger scale", VarDecAdd, D("1.50"), D("1"), S_OK, "2.50"},
        {"add of opposite signs", VarDecAdd, D("-5.5"), D("2"), S_OK, "-3.5"},
        {"sub below zero", VarDecSub, D("2"), D("5.25"), S_OK, "-3.25"},
        {"sub of a negative", VarDecSub, D("2"), D("-1"), S_OK, "3"},
        // 2^96 - 1 tenths plus one unit is ...034.5: the tie goes to even.
        {"add drops a digit, half to even", VarDecAdd, DecimalDe(kMaximo, 1), D("1.0"), S_OK,
         "7922816251426433759354395034"},
        {"add overflows at scale 0", VarDecAdd, DecimalDe(kMaximo, 0), D("1"), DISP_E_OVERFLOW, ""},
        {"mul adds scales", VarDecMul, D("1.5"), D("1.5"), S_OK, "2.25"},
        {"mul of signs", VarDecMul, D("-0.5"), D("3"), S_OK, "-1.5"},
        {"mul past scale 28 rounds half to even (down)", VarDecMul,
         D("0.0000000000000000000000000001"), D("0.5"), S_OK, "0.0000000000000000000000000000"},
        {"mul past scale 28 rounds half to even (up)", VarDecMul,
         D("0.0000000000000000000000000003"), D("0.5"), S_OK, "0.0000000000000000000000000002"},
        {"mul overflows", VarDecMul, DecimalDe(kMaximo, 0), D("10"), DISP_E_OVERFLOW, ""},
        {"mul keeps 96 bits by dropping digits", VarDecMul, DecimalDe(kMaximo, 28), D("2"), S_OK,
         "15.845632502852867518708790067"},
        {"div keeps 28 digits", VarDecDiv, D("1"), D("3"), S_OK, "0.3333333333333333333333333333"},
        {"div rounds the last digit", VarDecDiv, D("2"), D("3"), S_OK,
         "0.6666666666666666666666666667"},
        {"div drops trailing zeros", VarDecDiv, D("1"), D("4"), S_OK, "0.25"},
        {"div drops them to scale 0", VarDecDiv, D("1.00"), D("1"), S_OK, "1"},
        {"div by a fraction", VarDecDiv, D("1"), D("0.01"), S_OK, "100"},
        {"div of signs", VarDecDiv, D("-7"), D("2"), S_OK, "-3.5"},
        {"div fits as many digits as 96 bits hold", VarDecDiv, D("100000"), D("3"), S_OK,
         "33333.333333333333333333333333"},
        {"div by zero", VarDecDiv, D("1"), D("0"), DISP_E_DIVBYZERO, ""},
        {"div overflows", VarDecDiv, DecimalDe(kMaximo, 0), D("0.1"), DISP_E_OVERFLOW, ""},
    };
    for (const CasoBinario& c : casos) {
        SCOPED_TRACE(c.nome);
        // A value that no row produces, so any write by a failing operation becomes visible.
        DECIMAL r = D("424242");
        EXPECT_EQ(c.operacao(&c.esquerda, &c.direita, &r), c.status);
        if (c.status == S_OK)
            EXPECT_EQ(Texto(r), c.resultado);
        else
            EXPECT_EQ(Texto(r), "424242") << "a failure leaves the output untouched";
    }
}

TEST(Decimal, RoundGoesHalfToEven) {
    // Ties depend on the digit that stays: 2.345 leaves 234, even, and is kept, while 2.355 leaves
    // 235, odd, and goes to 236. 2.3451 is past the tie and rounds up although 234 is even.
    const struct {
        const char* valor;
        int casas;
        const char* resultado;
    } casos[] = {
        {"2.345", 2, "2.34"},
        {"2.355", 2, "2.36"},
        {"2.3451", 2, "2.35"},
        {"-2.345", 2, "-2.34"},
        {"-2.347", 2, "-2.35"},
        {"0.125", 2, "0.12"},
        {"2.5", 0, "2"},
        {"3.5", 0, "4"},
        {"1.5", 2, "1.5"},
        {"2.00000000005", 2, "2.00"},  // digits past the first dropped one count
        {"12.345678901234567890", 2, "12.35"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const DECIMAL v = D(c.valor);
        DECIMAL r{};
        ASSERT_EQ(VarDecRound(&v, c.casas, &r), S_OK);
        EXPECT_EQ(Texto(r), c.resultado);
    }
    // Kept out of the table because a negative number of places gives an error and no value to
    // compare.
    const DECIMAL v = D("1.5");
    DECIMAL r{};
    EXPECT_EQ(VarDecRound(&v, -1, &r), E_INVALIDARG);
}

TEST(Decimal, FixDropsTheFractionTowardZero) {
    // -2.9 must give -2; rounding down would give -3. The value 7 covers scale 0, where nothing is
    // divided.
    const struct {
        const char* valor;
        const char* resultado;
    } casos[] = {{"2.9", "2"}, {"-2.9", "-2"}, {"7", "7"}, {"123456.000001", "123456"}};
    for (const auto& c : casos) {
        const DECIMAL v = D(c.valor);
        DECIMAL r{};
        ASSERT_EQ(VarDecFix(&v, &r), S_OK);
        EXPECT_EQ(Texto(r), c.resultado) << c.valor;
    }
}

TEST(Decimal, CurrencyConversions) {
    DECIMAL d{};
    CY cy{};
    // In ten-thousandths, so -1.5; the expected text keeps all four places because the conversion
    // does not strip zeros.
    cy.int64 = -15000;
    ASSERT_EQ(VarDecFromCy(cy, &d), S_OK);
    EXPECT_EQ(Texto(d), "-1.5000");
    // The one value whose magnitude does not fit in int64_t.
    cy.int64 = INT64_MIN;
    ASSERT_EQ(VarDecFromCy(cy, &d), S_OK);
    EXPECT_EQ(Texto(d), "-922337203685477.5808");

    // 1.23455 is 12345.5 units, a tie that goes to the even 12346; 1.23445 is 12344.5 and stays at
    // 12344. The long values sit on both limits, where the same digits overflow as a positive
    // number but fit as a negative one.
    const struct {
        const char* valor;
        HRESULT status;
        int64_t resultado;
    } casos[] = {
        {"1.23455", S_OK, 12346},
        {"1.23445", S_OK, 12344},
        {"-1.23455", S_OK, -12346},
        {"1.234451", S_OK, 12345},
        {"2", S_OK, 20000},
        {"922337203685477.5807", S_OK, INT64_MAX},
        {"-922337203685477.5808", S_OK, INT64_MIN},
        {"922337203685477.5808", DISP_E_OVERFLOW, 0},
        {"1000000000000000", DISP_E_OVERFLOW, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const DECIMAL v = D(c.valor);
        // Starts from a known value so that an overflow can be seen to leave it alone.
        CY r = CyDe(777);
        EXPECT_EQ(VarCyFromDec(&v, &r), c.status);
        EXPECT_EQ(r.int64, c.status == S_OK ? c.resultado : 777);
    }
}

TEST(Decimal, DoubleConversionsKeepFifteenDigits) {
    // The eighteen-digit value keeps fifteen digits and gets zeros for the rest. 1e-30 lies below
    // the last decimal place and becomes a plain 0, while 1.2345678901234567e-20 keeps only the
    // digits that reach place 28.
    const struct {
        double valor;
        const char* resultado;
    } casos[] = {
        {0.1, "0.1"},   {1.0 / 3.0, "0.333333333333333"},
        {-2.5, "-2.5"}, {123456789012345678.0, "123456789012346000"},
        {1e-30, "0"},   {1.2345678901234567e-20, "0.0000000000000000000123456789"},
        {100.0, "100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado);
        DECIMAL d{};
        ASSERT_EQ(VarDecFromR8(c.valor, &d), S_OK);
        EXPECT_EQ(Texto(d), c.resultado);
    }
    DECIMAL d{};
    // 1e29 is above 2^96, about 7.9e28, so it cannot fit even at scale 0.
    EXPECT_EQ(VarDecFromR8(1e29, &d), DISP_E_OVERFLOW);
    EXPECT_EQ(VarDecFromR8(std::nan(""), &d), DISP_E_OVERFLOW);

    double r = 0;
    const DECIMAL v = D("-2.25");
    ASSERT_EQ(VarR8FromDec(&v, &r), S_OK);
    // Exact equality is right here, as -2.25 has an exact binary form; the next value has none and
    // needs a tolerance.
    EXPECT_EQ(r, -2.25);
    const DECIMAL grande = DecimalDe(kMaximo, 28);
    ASSERT_EQ(VarR8FromDec(&grande, &r), S_OK);
    EXPECT_NEAR(r, 7.9228162514264337593543950335, 1e-14);

    ASSERT_EQ(VarDecFromI2(-32768, &d), S_OK);
    EXPECT_EQ(Texto(d), "-32768");
}

TEST(Decimal, CompareIgnoresScale) {
    EXPECT_EQ(ComparaDecimal(D("1.50"), D("1.5")), 0);
    EXPECT_EQ(ComparaDecimal(D("-1"), D("0.5")), -1);
    EXPECT_EQ(ComparaDecimal(D("-1"), D("-2")), 1);
    // Zeros are equal across both sign and scale.
    EXPECT_EQ(ComparaDecimal(D("-0"), D("0.000")), 0);
    // The widest alignment: the right side has to be multiplied by 10^28 before the magnitudes can
    // be compared.
    EXPECT_EQ(ComparaDecimal(DecimalDe(Dez(28), 28), D("1")), 0);
}

}  // namespace
