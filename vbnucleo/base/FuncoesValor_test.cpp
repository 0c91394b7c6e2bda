/*
 * Checks reading, arithmetic, comparison and formatting of money against values worked out by
 * hand. CyDe takes the raw integer in ten-thousandths, so 12345 means 1.2345; Cy and EmCy carry
 * the same integers into DECIMAL and back, which keeps one notation throughout. The failure cases
 * pin down whether a result becomes 0 or keeps its former value.
 */
#include "vbnucleo/base/FuncoesValor.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// Each text goes through both overloads. "1.234.567" has no comma, so the first dot leaves seven
// characters as decimals; the three beyond the fourth are cut and 1234, or 0.1234, remains. In the
// last case the limit of 25 characters removes the 5.
TEST(FuncoesValor, ConverteTextoParaValorReadsNumberTexts) {
    const struct {
        const char* texto;
        int64_t valor;
    } casos[] = {
        {"1.234,56", 12345600},
        {"1234,56", 12345600},
        {"1234.56", 12345600},
        {"1.234.567", 1234},  // dots only: the leftmost marks the decimals
        {"12", 120000},
        {"", 0},
        {"-1,5", -15000},
        {"1,5-", -15000},
        {"1,23456", 12345},  // cut, not rounded
        {"R$ 10,00", 100000},
        {"  7,25", 72500},
        {"1,abcdef", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", -INT64_MAX},
        {"0000000000000000000000001,5", 10000},  // only 25 characters count
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ConverteTextoParaValor(c.texto).int64, c.valor) << '"' << c.texto << '"';
        CURRENCY r{};
        ConverteTextoParaValor(c.texto, r);
        EXPECT_EQ(r.int64, c.valor) << '"' << c.texto << '"';
    }
}

TEST(FuncoesValor, TrailingBlankIsNotADecimalPlace) {
    // Read as 1.0000 before: the blank counted as a third decimal.
    EXPECT_EQ(ConverteTextoParaValor("10,00 ").int64, 100000);
    // Tabs and line ends are trimmed like blanks.
    EXPECT_EQ(ConverteTextoParaValor("10,00\t\r\n").int64, 100000);
    // Taking out the sign leaves a blank at the end, which must not count as a decimal.
    EXPECT_EQ(ConverteTextoParaValor("1,5 -").int64, -15000);
    EXPECT_EQ(ConverteTextoParaValor("  ").int64, 0);
}

// r is carried from call to call, so an output left untouched shows the value of the call before.
TEST(FuncoesValor, ConverteTextoParaULongLeavesAnOverflowUntouched) {
    uint32_t r = 5;
    ConverteTextoParaULong("4.294.967.295,00", r);
    EXPECT_EQ(r, 4294967295u);
    ConverteTextoParaULong("4.294.967.295", r);
    EXPECT_EQ(r, 0u);  // dots only: the leftmost marks decimals, 0.0429
    ConverteTextoParaULong("4294967295", r);
    EXPECT_EQ(r, 4294967295u);
    ConverteTextoParaULong("2,5", r);
    // 2.5 lies halfway and goes to the even neighbour.
    EXPECT_EQ(r, 2u);
    ConverteTextoParaULong("-1", r);
    // -1 does not fit an unsigned number, so the 2 from the previous call stays.
    EXPECT_EQ(r, 2u);
}

TEST(FuncoesValor, IntegerConversionsReturnTheStatus) {
    int32_t l = 0;
    EXPECT_EQ(ConverteValorParaLong(CyDe(35000), l), S_OK);
    // 3.5 lies halfway too, and here the even neighbour is above.
    EXPECT_EQ(l, 4);
    EXPECT_EQ(ConverteValorParaLong(CyDe(INT64_MAX), l), DISP_E_OVERFLOW);
    // Still the 4 of the first call: a failed conversion does not write its output.
    EXPECT_EQ(l, 4);
    uint16_t u = 0;
    EXPECT_EQ(ConverteValorParaUShort(CyDe(650000), u), S_OK);
    EXPECT_EQ(u, 65);
    EXPECT_EQ(ConverteValorParaUShort(CyDe(-10000), u), DISP_E_OVERFLOW);
}

TEST(FuncoesValor, ArithmeticAndComparisons) {
    // 1.5 times 2.5 is 3.75; the product of the raw integers has to be scaled back by 10000.
    EXPECT_EQ(MultiplicaValor(CyDe(15000), CyDe(25000)).int64, 37500);
    EXPECT_EQ(MultiplicaValor(CyDe(INT64_MAX), CyDe(20000)).int64, 0);
    EXPECT_EQ(DivideValorPorDouble(CyDe(100000), 3.0).int64, 33333);
    // Dividing by 0.0 gives infinity in doubles, which does not fit a CURRENCY.
    EXPECT_EQ(DivideValorPorDouble(CyDe(100000), 0.0).int64, 0);
    EXPECT_TRUE(ValorIgual(CyDe(12345), 1.2345));
    EXPECT_TRUE(ValorIgual(CyDe(12346), 1.23456));  // the double is rounded to four places
    EXPECT_FALSE(ValorMaior(CyDe(12345), 1.2345));
    EXPECT_TRUE(ValorMaior(CyDe(12346), 1.2345));
    EXPECT_TRUE(ValorMaiorIgual(CyDe(12345), 1.2345));
    EXPECT_FALSE(ValorMaiorIgual(CyDe(12344), 1.2345));
}

TEST(FuncoesValor, MoneyTexts) {
    EXPECT_EQ(FormataValorDigitos(CyDe(0)), "00000");
    EXPECT_EQ(FormataValorDigitos(CyDe(123456)), "123456");
    EXPECT_EQ(FormataValorDigitos(CyDe(-5000)), "05000");
    // The one value whose magnitude does not fit int64_t.
    EXPECT_EQ(FormataValorDigitos(CyDe(INT64_MIN)), "9223372036854775808");
    char buffer[21];
    EXPECT_STREQ(FormataValorDigitos(buffer, CyDe(7)), "00007");

    // Zeros are dropped only down to two decimals: 1250 is 0.1250 and loses one, 0 keeps both of
    // its last two, and 12345671234 has none to lose.
    const struct {
        int64_t valor;
        const char* variaveis;
        const char* milhar;
    } variaveis[] = {
        {12345000, "1234,50", "1.234,50"},
        {1250, "0,125", "0,125"},
        {-30000, "-3,00", "-3,00"},
        {12345671234, "1234567,1234", "1.234.567,1234"},
        {1234567891230, "123456789,123", "123.456.789,123"},
        {0, "0,00", "0,00"},
    };
    for (const auto& c : variaveis) {
        EXPECT_EQ(FormataValorDecimaisVariaveis(CyDe(c.valor)), c.variaveis) << c.valor;
        EXPECT_EQ(FormataValorMilharDecimaisVariaveis(CyDe(c.valor)), c.milhar) << c.valor;
    }

    // -40 is -0.0040: two decimals cut it to zero, yet the sign stays. 12345678 loses its comma
    // with 0 or -1 places and is filled with zeros for 6.
    const struct {
        int64_t valor;
        int casas;
        const char* texto;
    } casas[] = {
        {12345678, 2, "1.234,56"},     {12345678, 0, "1.234"},  {0, 2, "0,00"},
        {-12345000, 2, "-1.234,50"},   {-40, 2, "-0,00"},       {12345678, 4, "1.234,5678"},
        {12345678, 6, "1.234,567800"}, {12345678, -1, "1.234"}, {1000000000, 1, "100.000,0"},
    };
    for (const auto& c : casas)
        EXPECT_EQ(FormataValorCasas(c.casas, CyDe(c.valor)), c.texto) << c.valor << " " << c.casas;

    EXPECT_EQ(FormataNumeroZeros(5, 42, true), "00042");
    EXPECT_EQ(FormataNumeroZeros(5, 42, false), "42");
    EXPECT_EQ(FormataNumeroZeros(2, 12345, true), "12345");
    EXPECT_EQ(ConverteByteParaTexto(255), "255");
}

// Makes a DECIMAL from ten-thousandths: Cy(15000) is 1.5.
DECIMAL Cy(int64_t v) {
    DECIMAL d{};
    VarDecFromCy(CyDe(v), &d);
    return d;
}

// Returns ten-thousandths. The conversion rounds to four places, so a comparison through EmCy does
// not see digits beyond them.
int64_t EmCy(const DECIMAL& d) {
    CY c{};
    EXPECT_EQ(VarCyFromDec(&d, &c), S_OK);
    return c.int64;
}

TEST(FuncoesValor, DecimalHelpers) {
    DECIMAL z = Cy(12345);
    ZeraDecimal(z);
    EXPECT_EQ(MagnitudeDecimal(z), 0u);
    EXPECT_EQ(z.scale, 0);

    EXPECT_EQ(EmCy(SomaDecimal(Cy(15000), Cy(2500))), 17500);
    EXPECT_EQ(EmCy(SubtraiDecimal(Cy(15000), Cy(25000))), -10000);
    EXPECT_EQ(EmCy(MultiplicaDecimal(Cy(15000), Cy(15000))), 22500);
    EXPECT_EQ(EmCy(DivideDecimal(Cy(10000), Cy(30000))), 3333);
    EXPECT_EQ(EmCy(DivideDecimal(Cy(10000), Cy(0))), 0);  // failures give 0
    EXPECT_EQ(EmCy(ArredondaDecimal(Cy(23450))), 23400);  // 2.345: to even
    // 2.355 has an odd digit before the half and goes up to 2.36, while 2.345 above stays at the
    // even 2.34.
    EXPECT_EQ(EmCy(ArredondaDecimal(Cy(23550))), 23600);
    EXPECT_EQ(EmCy(TruncaDecimal(Cy(29990))), 29900);
    EXPECT_EQ(EmCy(TruncaDecimal(Cy(-29990))), -29900);

    DECIMAL terco = DivideDecimal(Cy(10000), Cy(30000));
    // The same address shows that the function changes its argument and returns that very object.
    EXPECT_EQ(&TruncaDecimal14Casas(terco), &terco);
    // Compared as a DECIMAL, since EmCy would hide whether the cut came at the 14th place.
    EXPECT_EQ(ComparaDecimal(terco, DecimalDe(33333333333333u, 14)), 0);

    // (1.01)^12 through doubles, back with fifteen digits.
    const DECIMAL p = PotenciaDecimal(Cy(10100), DecimalDe(12, 0));
    EXPECT_EQ(ComparaDecimal(p, DecimalDe(112682503013197u, 14)), 0);

    // The operand forms are the same operations.
    EXPECT_EQ(ComparaDecimal(SomaDecimalOperandos(Cy(1), Cy(2)), SomaDecimal(Cy(1), Cy(2))), 0);
    EXPECT_EQ(ComparaDecimal(SubtraiDecimalOperandos(Cy(1), Cy(2)), Cy(-1)), 0);
    EXPECT_EQ(ComparaDecimal(MultiplicaDecimalOperandos(Cy(20000), Cy(30000)), Cy(60000)), 0);
    EXPECT_EQ(ComparaDecimal(DivideDecimalOperandos(Cy(60000), Cy(30000)), Cy(20000)), 0);
    EXPECT_EQ(ComparaDecimal(ArredondaDecimalOperandos(Cy(12350)), Cy(12400)), 0);
    EXPECT_EQ(ComparaDecimal(TruncaDecimalOperandos(Cy(12399)), Cy(12300)), 0);
}

// The ratio cut to 14 places is 0.33333333333333, a little under a third. Times 33.33 and then 100
// it gives 1110.99999999998889, of which VarDecFix leaves 1110 cents. With an exact third the
// share would be 11.11.
TEST(FuncoesValor, ApportionmentTruncatesTheExactProductToCents) {
    // Share of 100.00 in a total of 300.00 spread over 33.33.
    DECIMAL razao = DivideDecimal(Cy(1000000), Cy(3000000));
    TruncaDecimal14Casas(razao);
    const DECIMAL cem = DecimalDe(100, 0);
    DECIMAL centavos{};
    const DECIMAL produto = MultiplicaDecimal(MultiplicaDecimal(Cy(333300), razao), cem);
    VarDecFix(&produto, &centavos);
    EXPECT_EQ(EmCy(DivideDecimal(centavos, cem)), 111000);  // 11.10999... -> 11.10
}

}  // namespace
