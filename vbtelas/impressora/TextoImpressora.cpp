/*
 * Converts UTF-8 text to the printer's single-byte code page. Each multi-byte sequence is decoded
 * to a character and mapped by Cp1252, while other bytes are copied unchanged.
 */
#include "vbtelas/impressora/TextoImpressora.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80-0x9F and the characters they stand for.
constexpr char32_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Cp1252(char32_t c) {
    // In these ranges the code page byte equals the character's number.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c && c != 0) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string TextoImpressora::ParaCp1252(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const std::size_t n = texto.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        int seguintes = 0;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            seguintes = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            seguintes = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            seguintes = 3;
            c = b & 0x07;
        }
        // Plain ASCII has no following bytes and so takes the copy path below. The bound also
        // catches a sequence cut off by the end of the text.
        bool valido = seguintes > 0 && i + static_cast<std::size_t>(seguintes) < n;
        for (int k = 1; valido && k <= seguintes; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) valido = false;
            else c = (c << 6) | (p[i + k] & 0x3F);
        }
        if (!valido) {
            // Only one byte is consumed, so decoding resumes at the very next one.
            saida += static_cast<char>(b);
            ++i;
            continue;
        }
        saida += Cp1252(c);
        i += static_cast<std::size_t>(seguintes) + 1;
    }
    return saida;
}
