/*
 * Pins the exact text that each field encoder appends, bars included. Lines start as "|", as the
 * encoders expect, and the tables run one case per row against a fresh line or value. Values for V
 * are in ten-thousandths, so 5000 is 0.50.
 */
#include "vbnucleo/sped/CampoSped.h"

#include <gtest/gtest.h>

namespace {

CURRENCY V(int64_t decimilesimos) {
    CURRENCY c{};
    c.int64 = decimilesimos;
    return c;
}

TEST(CampoSped, TextFieldsNeverCarryTheFraming) {
    std::string linha = "|";
    // The bar, the CR and the LF each turn into one blank, so " | " becomes three blanks and the
    // line break two.
    CCampoSped::Campo(linha, "Loja | Centro\r\nFilial");
    CCampoSped::Campo(linha, "12.345-6|7", 4, true);
    CCampoSped::Documento(linha, "A|B\n", 4, "");
    EXPECT_EQ(linha, "|Loja   Centro  Filial|1234|A B |");
}

TEST(CampoSped, NumbersByWidthFillAndRequirement) {
    // The first two rows differ only in the requirement: an optional zero is empty, a required one
    // is written. The row 0x100000005 keeps its low 32 bits, which are 5.
    const struct {
        int64_t valor;
        int largura;
        bool zeros, obrigatorio;
        const char* campo;
    } casos[] = {
        {0, 0, false, false, "||"},
        {0, 0, false, true, "|0|"},
        {1058, 5, true, true, "|01058|"},
        {0, 11, true, true, "|00000000000|"},
        {3550308, 7, false, true, "|3550308|"},
        {123456, 4, false, true, "|1234|"},
        {0x100000005LL, 0, false, true, "|5|"},
        {-7, 0, false, true, "|-7|"},
    };
    for (const auto& c : casos) {
        std::string linha = "|";
        CCampoSped::Numero(linha, c.valor, c.largura, c.zeros, c.obrigatorio);
        EXPECT_EQ(linha, c.campo) << c.valor;
    }
}

TEST(CampoSped, DocumentsOfTheirExactLengthOrTheInvalidMark) {
    // Punctuation does not count: the first value has 14 digits, so it passes as a CNPJ and gives
    // an empty field when 11 are asked for.
    const struct {
        const char* valor;
        size_t digitos;
        const char* invalido;
        const char* campo;
    } casos[] = {
        {" 11.222.333/0001-81 ", 14, "", "|11222333000181|"},
        {"11.222.333/0001-81", 11, "", "||"},
        {"123.456.789-01", 11, "", "|12345678901|"},
        {"123456789012", 14, "", "||"},
        {"123456789012", 14, "0", "|0|"},
        {"", 11, "0", "|0|"},
    };
    for (const auto& c : casos) {
        std::string linha = "|";
        CCampoSped::Documento(linha, c.valor, c.digitos, c.invalido);
        EXPECT_EQ(linha, c.campo) << c.valor;
    }
}

TEST(CampoSped, ValuesAreCutNotRounded) {
    // 1234.5678 at 3 decimals stays 1234,567 where rounding would give 1234,568; -1.2345 is cut
    // towards zero, to -1,23.
    const struct {
        int64_t valor;
        int casas;
        const char* texto;
    } casos[] = {
        {0, 2, "0,00"},      {12345678, 2, "1234,56"}, {12345678, 3, "1234,567"},
        {5000, 2, "0,50"},   {-12345, 2, "-1,23"},     {12345678901, 2, "1234567,89"},
        {33333, 3, "3,333"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CCampoSped::FormataValor(V(c.valor), c.casas), c.texto) << c.valor;
    }
    std::string linha = "|";
    CCampoSped::Valor(linha, V(5000), 2);
    CCampoSped::Data(linha, 20240229);
    EXPECT_EQ(linha, "|0,50|29022024|");
}

}  // namespace
