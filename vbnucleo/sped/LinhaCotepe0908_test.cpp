/*
 * Checks the text CLinhaCotepe0908 builds, always through Monta, so that the setters' filling and
 * the final cut are tested together. Layouts are made on the spot from a list of widths, with ids
 * counted from 101. One test covers a whole line, one each value rule on a single field, and one
 * the framing characters.
 */
#include "vbnucleo/sped/LinhaCotepe0908.h"

#include <gtest/gtest.h>

namespace {

// CURRENCY counts ten-thousandths: 12345678 is 1234.5678.
CURRENCY V(int64_t decimilesimos) {
    CURRENCY c{};
    c.int64 = decimilesimos;
    return c;
}

T_Lista<REG_QH_CAMPO_LEIAUTE> Leiaute(std::initializer_list<uint16_t> larguras) {
    T_Lista<REG_QH_CAMPO_LEIAUTE> l;
    uint16_t id = 101;
    for (uint16_t largura : larguras) l.Adiciona(REG_QH_CAMPO_LEIAUTE{id++, largura, 0, 0});
    return l;
}

// Field 103 is never set and stays empty. "nome longo" is trimmed before it is cut at 5, so the
// blank in "nome " survives.
TEST(CLinhaCotepe0908, FieldsBetweenBarsEmptyWhenUnknownAndCutAtTheWidth) {
    const auto l = Leiaute({4, 5, 3, 8, 2});
    CLinhaCotepe0908 linha(l);
    linha.Codigo(101, "0000");
    linha.Texto(102, "  nome longo  ");
    linha.Data(104, 20261231);
    linha.Numero(105, 7, true);
    EXPECT_EQ(linha.Monta(), "|0000|nome ||31122026|07|");
}

// Each row sets field 101 alone in a one-field layout; a width of 255 stands where the cut should
// play no part.
TEST(CLinhaCotepe0908, ValueRules) {
    struct {
        const char* caso;
        uint16_t largura;
        void (*poe)(CLinhaCotepe0908&);
        const char* campo;
    } casos[] = {
        {"padded code", 4, [](CLinhaCotepe0908& l) { l.Codigo(101, "UN"); }, "UN  "},
        {"stripped", 14, [](CLinhaCotepe0908& l) { l.Limpo(101, "12.345.678/0001-90", false); },
         "12345678000190"},
        {"stripped and zero-filled", 8, [](CLinhaCotepe0908& l) { l.Limpo(101, "1310-1", true); },
         "00013101"},
        {"zero-filled empty", 10, [](CLinhaCotepe0908& l) { l.Limpo(101, "", true); },
         "0000000000"},
        {"first two digits of a NCM", 2,
         [](CLinhaCotepe0908& l) { l.Limpo(101, "22021000", true); }, "22"},
        {"number", 255, [](CLinhaCotepe0908& l) { l.Numero(101, 1058, false); }, "1058"},
        {"amount 2 decimals", 255, [](CLinhaCotepe0908& l) { l.Valor(101, V(12345678), 2); },
         "1234,56"},
        {"amount without sign", 255, [](CLinhaCotepe0908& l) { l.Valor(101, V(-25000), 2); },
         "2,50"},
        {"amount 3 decimals", 255, [](CLinhaCotepe0908& l) { l.Valor(101, V(25000), 3); }, "2,500"},
        {"amount 6 decimals", 255, [](CLinhaCotepe0908& l) { l.Valor(101, V(33333), 6); },
         "3,333300"},
        {"prefix outside the width", 3,
         [](CLinhaCotepe0908& l) {
             // The prefix takes no room from the value: three digits still follow the "S".
             l.Prefixo(101, "S");
             l.Texto(101, "12345");
         },
         "S123"},
        {"flag letter not cut", 1, [](CLinhaCotepe0908& l) { l.Bruto(101, "AB"); }, "AB"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto l = Leiaute({c.largura});
        CLinhaCotepe0908 linha(l);
        c.poe(linha);
        EXPECT_EQ(linha.Monta(), std::string("|") + c.campo + "|");
    }
}

// A text holding the separator or a line break must not split the field or
// the line: each becomes a blank.
TEST(CLinhaCotepe0908, BarAndLineBreaksInATextBecomeBlanks) {
    const auto l = Leiaute({4, 255});
    CLinhaCotepe0908 linha(l);
    linha.Codigo(101, "0460");
    // CR and LF each become one blank, hence the two before "portao"; the last LF becomes a blank
    // that the trimming then removes.
    linha.Texto(102, "entrega|fundos\r\nportao 2\n");
    EXPECT_EQ(linha.Monta(), "|0460|entrega fundos  portao 2|");
}

}  // namespace
