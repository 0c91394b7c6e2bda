/*
 * Reads a whole file into memory and cuts it into lines. Text that starts with the UTF-8 mark is
 * converted to Windows-1252 before the cut, so its lines hold one byte per character; other text
 * keeps its bytes. The file is left open after the read.
 */
#include "vbnucleo/base/QHArquivoTexto.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80 to 0x9F by code point; the rest of 0xA0 to 0xFF is
// Latin-1 and maps to itself.
constexpr uint16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Only 0x80 to 0x9F need the table, where the index gives the byte: 0x2013 is at index 22 and
// becomes 0x96.
char ParaAnsi(uint32_t ponto) {
    if (ponto < 0x80 || (ponto >= 0xA0 && ponto <= 0xFF)) return static_cast<char>(ponto);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == ponto) return static_cast<char>(0x80 + i);
    return '?';  // the default character of the ANSI conversion
}

// UTF-8 to Windows-1252; a malformed sequence becomes one '?'.
std::string Utf8ParaAnsi(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    const size_t n = texto.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(texto[i]);
        int seguintes = 0;
        uint32_t ponto = 0;
        uint32_t minimo = 0;
        if (c < 0x80) {
            r += static_cast<char>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // minimo is the smallest code point that needs this length. It refuses overlong forms:
            // C0 80 decodes to 0, which is below 0x80.
            seguintes = 1, ponto = c & 0x1F, minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            seguintes = 2, ponto = c & 0x0F, minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            seguintes = 3, ponto = c & 0x07, minimo = 0x10000;
        } else {
            r += '?';
            ++i;
            continue;
        }
        size_t j = i + 1;
        for (; j < n && j <= i + seguintes; ++j) {
            const auto d = static_cast<unsigned char>(texto[j]);
            if ((d & 0xC0) != 0x80) break;
            ponto = (ponto << 6) | (d & 0x3F);
        }
        if (j != i + 1 + seguintes || ponto < minimo || ponto > 0x10FFFF ||
            (ponto >= 0xD800 && ponto <= 0xDFFF)) {
            r += '?';
            // Goes on at the byte that broke the sequence, so that byte is not lost: E2 82 41
            // gives "?A".
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        r += ParaAnsi(ponto);
        i = j;
    }
    return r;
}

bool Branco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

CQHArquivoTexto::~CQHArquivoTexto() {
    linhas_.clear();
    Fecha();
}

bool CQHArquivoTexto::LeArquivo(const std::string& caminho) {
    // Cleared before the open, so a failed read does not leave the lines of an earlier file.
    linhas_.clear();
    Fecha();
    if (Abre(caminho, modeRead | shareDenyWrite) != 0) return false;
    int64_t tamanho = 0;
    if (Tamanho(&tamanho) != 0 || tamanho < 0) return false;

    std::string texto(static_cast<size_t>(tamanho), '\0');
    size_t lidos = 0;
    if (!texto.empty() && (Le(0, texto.data(), texto.size(), &lidos) != 0 || lidos != texto.size()))
        return false;
    if (texto.size() > 2 && texto.compare(0, 3, "\xEF\xBB\xBF") == 0)
        texto = Utf8ParaAnsi(texto.substr(3));

    size_t inicio = 0;
    for (size_t lf = texto.find('\n'); lf != std::string::npos; lf = texto.find('\n', inicio)) {
        size_t fim = lf;
        // Drops a single CR, so "a\r\r\n" keeps "a\r".
        if (fim > inicio && texto[fim - 1] == '\r') --fim;
        linhas_.emplace_back(texto, inicio, fim - inicio);
        inicio = lf + 1;
    }
    // What follows the last LF, which is nothing when the text ends in one. Only this piece is
    // trimmed: "  fim \t" gives "fim".
    size_t a = inicio, b = texto.size();
    while (a < b && Branco(texto[a])) ++a;
    while (b > a && Branco(texto[b - 1])) --b;
    if (b > a) linhas_.emplace_back(texto, a, b - a);
    return true;
}
