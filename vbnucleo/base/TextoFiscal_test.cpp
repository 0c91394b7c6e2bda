/*
 * Runs a table of byte strings through Campo and compares each result with the exact bytes
 * expected, then counts which of the 256 byte values Imprimivel accepts. The table loop ties the
 * two together: each byte Campo returns must also pass Imprimivel, so the two cannot drift apart.
 */
#include "vbnucleo/base/TextoFiscal.h"

#include <gtest/gtest.h>

namespace {

// Inputs as bytes (escapes: the sources compile to Windows-1252, and raw
// UTF-8 is what the routine must undo).
TEST(CTextoFiscal, AnyTextBecomesPrintableWindows1252) {
    // Some inputs are split into adjacent literals because a \x escape takes in every hex digit
    // after it: "\x7FC" would be one escape, not DEL and then C.
    const struct {
        const char* nome;
        std::string entrada;
        char separador;
        std::string saida;
    } casos[] = {
        {"CR LF cannot cut a line", "MARIA\r\n|R04|FALSO", 0, "MARIA  |R04|FALSO"},
        {"nor a pipe a field", "MARIA\r\n|R04|FALSO", '|', "MARIA   R04 FALSO"},
        {"tab and DEL",
         "A\tB\x7F"
         "C",
         0, "A B C"},
        {"undefined bytes", "\x81\x8D\x8F\x90\x9D", 0, "     "},
        {"Windows-1252 kept", "A\xE7\xE3o \x80 \x96 \x93x\x94", 0,
         "A\xE7\xE3o \x80 \x96 \x93x\x94"},
        {"UTF-8 with a Windows-1252 form", "\xE2\x82\xAC \xC3\xA9 \xE2\x80\x93", 0,
         "\x80 \xE9 \x96"},
        {"UTF-8 to its plain letter", "\xC5\x82\xC5\x90\xC4\x8D", 0, "lOc"},
        {"UTF-8 without a form", "\xE4\xB8\xAD!", 0, " !"},
        {"UTF-8 C1 control", "\xC2\x81", 0, " "},
        {"UTF-8 four bytes", "\xF0\x9F\x98\x80x", 0, " x"},
        {"not UTF-8: bytes as they stand", "\xC0\xAF \xE2\x82", 0, "\xC0\xAF \xE2\x82"},
        {"no-break space and soft hyphen",
         "a\xA0"
         "b\xAD"
         "c\xC2\xA0"
         "d",
         0, "a b-c d"},
        {"empty", "", '|', ""},
        {"another separator", "a;b|c", ';', "a b|c"},
    };
    for (const auto& c : casos) {
        const std::string r = CTextoFiscal::Campo(c.entrada, c.separador);
        EXPECT_EQ(r, c.saida) << c.nome;
        EXPECT_LE(r.size(), c.entrada.size()) << c.nome;
        for (char b : r)
            EXPECT_TRUE(CTextoFiscal::Imprimivel(static_cast<unsigned char>(b))) << c.nome;
    }
}

TEST(CTextoFiscal, PrintableBytes) {
    int imprimiveis = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        imprimiveis += CTextoFiscal::Imprimivel(static_cast<unsigned char>(b));
    // 256 - 32 controls - DEL - 5 undefined.
    EXPECT_EQ(imprimiveis, 218);
    // Both bytes lie in 0x80-0x9F, so a rule that took or refused that whole range would fail
    // here.
    EXPECT_TRUE(CTextoFiscal::Imprimivel(0x80));
    EXPECT_FALSE(CTextoFiscal::Imprimivel(0x9D));
}

}  // namespace
