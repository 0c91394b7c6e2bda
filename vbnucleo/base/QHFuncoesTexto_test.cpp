/*
 * Checks the text helpers against literal results, with most cases placed at the edges: empty and
 * null input, lengths around 48, and words that exactly fill a line. No state is shared, so the
 * tests can run in any order.
 */
#include "vbnucleo/base/QHFuncoesTexto.h"

#include <gtest/gtest.h>

namespace {

// Size 0 and negative sizes give 0 without reading the bytes. A single zero byte also gives 0
// because the register starts there, while the byte 1 returns entry 1 of the table directly.
TEST(QHFuncoesTexto, Crc32VariantCheckValues) {
    // 0x2DFD2D88 is the value of "123456789" with the register started at 0
    // and no final inversion (zlib's crc32 seeded with ~0, then inverted).
    EXPECT_EQ(CalculaCRC32(9, "123456789"), 0x2DFD2D88u);
    EXPECT_EQ(CalculaCRC32(0, "123456789"), 0u);
    EXPECT_EQ(CalculaCRC32(-1, "123456789"), 0u);
    const unsigned char zero = 0;
    EXPECT_EQ(CalculaCRC32(1, &zero), 0u);
    const unsigned char um = 1;
    EXPECT_EQ(CalculaCRC32(1, &um), 0x77073096u);
}

TEST(QHFuncoesTexto, SeparatorAndLineEnd) {
    EXPECT_EQ(GetQuebraLinha(), "\r\n");
    EXPECT_EQ(MontaLinhaSeparadora(), std::string(48, '-') + "\r\n");
}

// Lengths 47 to 50 surround the limit. At 47 the only fill byte goes to the right, at 48 there is
// none, at 49 the odd length still adds one, and at 50 the text passes through uncut.
TEST(QHFuncoesTexto, CentresIn48Columns) {
    const struct {
        std::string texto;
        char fill;
        std::string esperado;
    } casos[] = {
        {"ABCDE", ' ', std::string(21, ' ') + "ABCDE" + std::string(22, ' ') + "\r\n"},
        {"ABCD", '*', std::string(22, '*') + "ABCD" + std::string(22, '*') + "\r\n"},
        {"", '=', std::string(48, '=') + "\r\n"},
        {std::string(48, 'x'), ' ', std::string(48, 'x') + "\r\n"},
        {std::string(49, 'x'), ' ', std::string(49, 'x') + " \r\n"},
        {std::string(50, 'x'), ' ', std::string(50, 'x') + "\r\n"},
        {std::string(47, 'x'), '.', std::string(47, 'x') + ".\r\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(CentralizaTexto48(c.texto, c.fill), c.esperado);
}

// The two words of 40 and 20 break at the blank, which disappears. After a full line of 48 the
// blank survives at the start of " fim", since it was outside the bytes searched. In the last case
// the blank at position 7 ends the line early and leaves a word of 41 for the next.
TEST(QHFuncoesTexto, BreaksTextIntoLinesOf48) {
    const std::string a48(48, 'a'), b48(48, 'b');
    const std::string palavra40(40, 'p'), palavra20(20, 'q');
    const struct {
        std::string texto;
        std::string esperado;
    } casos[] = {
        {"", ""},
        {"curto", "curto"},
        {a48, a48},
        {a48 + b48 + "cccc", a48 + "\r\n" + b48 + "\r\n" + "cccc"},
        {palavra40 + " " + palavra20, palavra40 + "\r\n" + palavra20},
        {a48 + " fim", a48 + "\r\n" + " fim"},
        {"um dois " + palavra40 + "x", "um dois\r\n" + palavra40 + "x"},
    };
    for (const auto& c : casos) EXPECT_EQ(QuebraTextoEmLinhas(c.texto), c.esperado) << c.texto;
}

TEST(QHFuncoesTexto, ReportHeaderWithAndWithoutPeriod) {
    // The entry already in the list must stay first, as the header is appended and does not
    // replace anything.
    std::vector<std::string> lista = {"antes"};
    AdicionaCabecalhoRelatorio(lista, "TITULO", 20240105, 20241231);
    const std::vector<std::string> esperado = {
        "antes",
        "\r\n",
        CentralizaTexto48("TITULO", ' '),
        "\r\n",
        "Período Solicitado: de 05/01/2024 a 31/12/2024\r\n",
        MontaLinhaSeparadora(),
        "\r\n",
    };
    EXPECT_EQ(lista, esperado);

    std::vector<std::string> semPeriodo;
    // One date missing is enough to drop the period line, leaving five entries with the separator
    // at index 3.
    AdicionaCabecalhoRelatorio(semPeriodo, "TITULO", 20240105, 0);
    EXPECT_EQ(semPeriodo.size(), 5u);
    EXPECT_EQ(semPeriodo[3], MontaLinhaSeparadora());
}

TEST(QHFuncoesTexto, KeepsOnlyDigits) {
    EXPECT_EQ(SomenteDigitos("12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(SomenteDigitos("sem"), "");
    EXPECT_EQ(SomenteDigitosTexto("(11) 3000-0000"), "1130000000");
    EXPECT_EQ(SomenteDigitosTexto(nullptr), "");
}

// Letters without an entry, such as Š, must come back untouched, as must signs and plain ASCII.
TEST(QHFuncoesTexto, RemovesAccentsOfTheWindows1252Letters) {
    EXPECT_EQ(RemoveAcentos("ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ Ý"),
              "AAAAAA C EEEE IIII N OOOOO UUUU Y");
    EXPECT_EQ(RemoveAcentos("àáâãäå ç èéêë ìíîï ñ òóôõö ùúûü ýÿ"),
              "aaaaaa c eeee iiii n ooooo uuuu yy");
    // Letters outside the table stay.
    const std::string fora = "ÆÐØÞßæðøþ×÷Š€";
    EXPECT_EQ(RemoveAcentos(fora.c_str()), fora);
    EXPECT_EQ(RemoveAcentos("Sem acento 123"), "Sem acento 123");
    EXPECT_EQ(RemoveAcentos(nullptr), "");
}

// "sext 12" fails although one of its words is there. Blanks alone hold no word and match like an
// empty filter, and an empty text fails as soon as there is a word to find.
TEST(QHFuncoesTexto, FilterNeedsEveryWordIgnoringCase) {
    const std::string descricao = "Parafuso Sextavado 10mm";
    EXPECT_TRUE(VerificaFiltroTexto(descricao, "sext 10"));
    EXPECT_FALSE(VerificaFiltroTexto(descricao, "sext 12"));
    EXPECT_TRUE(VerificaFiltroTexto(descricao, "  PARAF   mm  "));
    EXPECT_TRUE(VerificaFiltroTexto(descricao, ""));
    EXPECT_TRUE(VerificaFiltroTexto(descricao, "   "));
    EXPECT_TRUE(VerificaFiltroTexto("AÇÚCAR CRISTAL", "açúcar"));
    EXPECT_FALSE(VerificaFiltroTexto("", "a"));
}

}  // namespace
