/*
 * Checks the fixed-width field formatters against texts and lengths worked out by hand. The buffer
 * forms write into an array prefilled with a guard character, so the tests see both the field and
 * any byte changed beyond it. Amounts are raw CURRENCY integers in ten-thousandths; dates are
 * yyyymmdd and times hhmmss integers.
 */
#include "vbnucleo/base/FormatacaoCampo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// A buffer with a guard pattern, to see that nothing is written past the
// field's end.
struct Buffer {
    char dados[300];
    Buffer() { std::memset(dados, '#', sizeof dados); }
    // n is the number of bytes the field may use, its closing zero included.
    bool IntactoApos(size_t n) const {
        for (size_t i = n; i < sizeof dados; ++i)
            if (dados[i] != '#') return false;
        return true;
    }
};

TEST(FormatacaoCampo, Alfanumerico) {
    const struct {
        const char* texto;
        bool esquerda;
        bool preenche;
        int largura;
        const char* campo;
    } casos[] = {
        {"ABCDEFGHIJKL", true, true, 8, "ABCDEFGH"},
        {"AB", true, true, 5, "AB   "},
        {"AB", false, true, 5, "   AB"},
        {"  AB  ", true, false, 5, "AB"},
        {"  ABCDEFG  ", true, false, 3, "ABC"},
        {"AB", true, true, 0, ""},
    };
    for (const auto& c : casos) {
        // A fresh buffer for each case, or bytes left by a longer field would fail the guard check
        // of a shorter one.
        Buffer b;
        EXPECT_STREQ(FormataCampoAlfanumerico(c.texto, c.esquerda, c.preenche, b.dados, c.largura),
                     c.campo);
        // The bound follows the expected text, not the width: the bare "AB" in a width of 5 must
        // leave the bytes from index 3 on untouched.
        EXPECT_TRUE(b.IntactoApos(std::strlen(c.campo) + 1)) << c.texto;
    }
}

TEST(FormatacaoCampo, TextoEInteiroFillWithZerosByHand) {
    Buffer b;
    EXPECT_STREQ(FormataCampoTexto(b.dados, 8, "1.234-5", true), "00012345");
    EXPECT_STREQ(FormataCampoTexto(b.dados, 8, "1.234-5", false), "12345");
    EXPECT_STREQ(FormataCampoTexto(b.dados, 3, "12/345", true), "123");
    EXPECT_STREQ(FormataCampoInteiro(b.dados, 3, 12345, true), "123");  // cut, not rounded
    EXPECT_STREQ(FormataCampoInteiro(b.dados, 8, 12345, true), "00012345");
    EXPECT_STREQ(FormataCampoInteiro(b.dados, 8, 12345, false), "12345");
    // The sign takes one of the six places and stays ahead of the zeros.
    EXPECT_STREQ(FormataCampoInteiro(b.dados, 6, -42, true), "-00042");
    // The calls above share the buffer; their widest field is 8, so nothing past the ninth byte
    // may change.
    EXPECT_TRUE(b.IntactoApos(9));
    EXPECT_EQ(FormataNumero64(10, 42, true), "0000000042");
    EXPECT_EQ(FormataNumero64(2, 12345, false), "12");
    EXPECT_EQ(FormataNumero64(259, 1, true).size(), 259u);
}

// In the table 12345000 stands for 1234.50. With three decimals 12345678 is cut to 1234.567, and
// its digits are then filled to 12 places. The sign is dropped: -5000 gives "50" when bare with
// implied decimals.
TEST(FormatacaoCampo, Valor) {
    const struct {
        bool implicitos;
        int casas;
        int64_t valor;
        int largura;
        bool zeros;
        const char* campo;
    } casos[] = {
        {true, 2, 12345000, 10, true, "0000123450"},
        {true, 2, 12345000, 10, false, "123450"},
        {false, 2, 12345000, 10, false, "1234,50"},
        {false, 2, 12345000, 10, true, "0001234,50"},
        {true, 2, -5000, 10, false, "50"},
        {true, 2, 0, 10, false, "0"},
        {true, 2, 123456789000, 5, true, "12345"},  // cut at the width
        {true, 3, 12345678, 12, true, "000001234567"},
    };
    for (const auto& c : casos) {
        Buffer b;
        EXPECT_STREQ(
            FormataCampoValor(c.implicitos, c.casas, CyDe(c.valor), b.dados, c.largura, c.zeros),
            c.campo)
            << c.valor;
    }
    EXPECT_EQ(MontaCampoValor(2, 10, CyDe(-12345000)), "1234,50");
    EXPECT_EQ(MontaCampoValor(2, 4, CyDe(12345000)), "1234");
    EXPECT_EQ(FormataValorSemPontuacao(CyDe(-12345678)), "123456");
}

TEST(FormatacaoCampo, DatasEHoras) {
    Buffer b;
    EXPECT_STREQ(FormataCampoData(20240305, "/", b.dados), "05/03/2024");
    EXPECT_STREQ(FormataCampoData6(20240305, "", b.dados), "050324");
    EXPECT_STREQ(FormataCampoData6Invertida(20240305, "", b.dados), "240305");
    EXPECT_STREQ(FormataCampoData6Invertida(20240305, "-", b.dados), "24-03-05");
    EXPECT_STREQ(FormataCampoDataAAAAMMDD(20240305, "-", b.dados), "2024-03-05");
    // 80005 is 08:00:05; the integer has no leading zero, so the formatter must put it back.
    EXPECT_STREQ(FormataCampoHoraMinuto(80005, b.dados, ":"), "08:00");
    EXPECT_STREQ(FormataCampoHoraCompleta(80005, ":", b.dados), "08:00:05");
    EXPECT_EQ(MontaCampoHora(80005), "080005");
    EXPECT_EQ(MontaCampoData(20240305), "05032024");
    EXPECT_EQ(MontaCampoData(0), "00000000");
}

TEST(FormatacaoCampo, StringForms) {
    EXPECT_EQ(MontaCampoTexto("AB", 4), "AB  ");
    EXPECT_EQ(MontaCampoTexto(std::string(300, 'x'), 300).size(), 259u);
    EXPECT_EQ(RemoveZerosEsquerda("000"), "0");
    EXPECT_EQ(RemoveZerosEsquerda("00120"), "120");
    EXPECT_EQ(RemoveZerosEsquerda(""), "0");
}

}  // namespace
