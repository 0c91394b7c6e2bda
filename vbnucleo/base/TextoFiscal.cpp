#include "vbnucleo/base/TextoFiscal.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80-0x9F for the characters outside Latin-1 they
// stand for (0 where the code page leaves the byte undefined).
constexpr uint16_t kEspeciais[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Plain letters of U+0100 to U+017F (Latin Extended-A), in order.
constexpr char kLatinoA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof kLatinoA - 1 == 0x80);

// A decoded character as the byte that stands for it, or 0 for none.
unsigned char ParaWindows1252(uint32_t c) {
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kEspeciais[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    if (c >= 0x100 && c <= 0x17F) return static_cast<unsigned char>(kLatinoA[c - 0x100]);
    if (c >= 0x2010 && c <= 0x2012) return '-';  // hyphens and figure dash
    return 0;
}

// Length of the well-formed UTF-8 sequence at p (0 when there is none) and
// the character it encodes.
size_t SequenciaUtf8(const std::string& t, size_t p, uint32_t& c) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char l = b(p);
    size_t n = 0;
    uint32_t minimo = 0;
    if (l >= 0xC2 && l <= 0xDF) {
        n = 2;
        c = l & 0x1F;
        minimo = 0x80;
    } else if (l >= 0xE0 && l <= 0xEF) {
        n = 3;
        c = l & 0x0F;
        minimo = 0x800;
    } else if (l >= 0xF0 && l <= 0xF4) {
        n = 4;
        c = l & 0x07;
        minimo = 0x10000;
    } else {
        return 0;
    }
    if (p + n > t.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(p + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(p + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (c < minimo || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return n;
}

}  // namespace

bool CTextoFiscal::Imprimivel(unsigned char b) {
    if (b < 0x20 || b == 0x7F) return false;
    return !(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D);
}

std::string CTextoFiscal::Campo(const std::string& texto, char separador) {
    std::string saida;
    saida.reserve(texto.size());
    for (size_t p = 0; p < texto.size();) {
        unsigned char b = static_cast<unsigned char>(texto[p]);
        uint32_t caractere = 0;
        if (const size_t n = b >= 0xC2 ? SequenciaUtf8(texto, p, caractere) : 0; n != 0) {
            b = ParaWindows1252(caractere);
            p += n;
        } else {
            ++p;
        }
        if (b == 0xA0) b = ' ';
        if (b == 0xAD) b = '-';
        if (b == 0 || !Imprimivel(b) ||
            (separador != '\0' && b == static_cast<unsigned char>(separador)))
            b = ' ';
        saida += static_cast<char>(b);
    }
    return saida;
}
