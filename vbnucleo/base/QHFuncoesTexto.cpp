#include "vbnucleo/base/QHFuncoesTexto.h"

#include <array>
#include <cstdio>

#include "vbnucleo/base/QHDataEx.h"

namespace {

// The padding, the separator and the line breaking all use this one width.
constexpr int kColunas = 48;

// Windows-1252 lower case: ASCII, the Latin-1 capitals and the three
// capitals of 0x80 to 0x9F that have a small form.
unsigned char Minuscula(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    // 0xD7 is the multiplication sign, sitting among the capitals without a small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
    // The small form of 0x9F lies outside the block, at 0xFF, so no fixed offset reaches it.
    if (c == 0x9F) return 0xFF;
    return c;
}

std::string Minusculas(const std::string& texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(Minuscula(static_cast<unsigned char>(c)));
    return r;
}

std::array<unsigned char, 256> MontaTabelaAcentos() {
    std::array<unsigned char, 256> t{};
    // Every byte starts out mapped to itself, so whatever the lists below do not name passes
    // unchanged.
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    auto mapeia = [&t](std::initializer_list<int> codigos, char letra) {
        for (int c : codigos) t[c] = static_cast<unsigned char>(letra);
    };
    mapeia({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}, 'A');
    mapeia({0xC7}, 'C');
    mapeia({0xC8, 0xC9, 0xCA, 0xCB}, 'E');
    mapeia({0xCC, 0xCD, 0xCE, 0xCF}, 'I');
    mapeia({0xD1}, 'N');
    mapeia({0xD2, 0xD3, 0xD4, 0xD5, 0xD6}, 'O');
    mapeia({0xD9, 0xDA, 0xDB, 0xDC}, 'U');
    mapeia({0xDD}, 'Y');
    mapeia({0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, 'a');
    mapeia({0xE7}, 'c');
    mapeia({0xE8, 0xE9, 0xEA, 0xEB}, 'e');
    mapeia({0xEC, 0xED, 0xEE, 0xEF}, 'i');
    mapeia({0xF1}, 'n');
    mapeia({0xF2, 0xF3, 0xF4, 0xF5, 0xF6}, 'o');
    mapeia({0xF9, 0xFA, 0xFB, 0xFC}, 'u');
    mapeia({0xFD, 0xFF}, 'y');
    return t;
}

}  // namespace

// The table is rebuilt on the stack at each call, so there is no shared state. Starting from 0
// means leading zero bytes do not change the result: one zero byte gives 0, as does an empty or
// null input.
uint32_t CalculaCRC32(int32_t tamanho, const void* bytes) {
    if (tamanho <= 0 || bytes == nullptr) return 0;
    uint32_t tabela[256];
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabela[i] = c;
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t crc = 0;
    for (int32_t i = 0; i < tamanho; ++i) crc = tabela[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::string GetQuebraLinha() { return "\r\n"; }

std::string MontaLinhaSeparadora() { return std::string(kColunas, '-') + "\r\n"; }

std::string CentralizaTexto48(const std::string& texto, char preenchimento) {
    const int tamanho = static_cast<int>(texto.size());
    // Half of the free width goes on each side, and an odd length gets one more fill byte at the
    // right: 5 bytes give 21 + 5 + 22. Longer texts are not cut, so n is held at 0; 49 bytes still
    // get the odd fill byte and come out 50 wide.
    int n = (kColunas - tamanho) / 2;
    if (n < 0) n = 0;
    std::string r(static_cast<size_t>(n), preenchimento);
    r += texto;
    r.append(static_cast<size_t>(n), preenchimento);
    if (tamanho % 2 != 0) r += preenchimento;
    return r + "\r\n";
}

std::string QuebraTextoEmLinhas(const std::string& texto) {
    std::string r;
    size_t p = 0;
    while (p < texto.size()) {
        // What fits in one line is copied as it is and gets no line end, so the caller adds one if
        // it needs it.
        if (texto.size() - p <= static_cast<size_t>(kColunas)) {
            r.append(texto, p, std::string::npos);
            break;
        }
        const std::string trecho = texto.substr(p, kColunas);
        // The line ends at the last blank among the next 48 bytes, and that blank is dropped. A
        // blank right after a full 48-byte word lies outside this range and opens the next line. A
        // blank at position 0 gives an empty line but still moves p forward, so the loop ends.
        const size_t branco = trecho.rfind(' ');
        if (branco != std::string::npos) {
            r.append(trecho, 0, branco);
            r += "\r\n";
            p += branco + 1;
        } else {
            // One word fills the whole width and has to be cut.
            r += trecho;
            r += "\r\n";
            p += kColunas;
        }
    }
    return r;
}

// Adds six entries, or five without the period, after whatever lista already holds. Each entry
// carries its own line end.
void AdicionaCabecalhoRelatorio(std::vector<std::string>& lista, const std::string& titulo,
                                uint32_t dataInicial, uint32_t dataFinal) {
    lista.push_back("\r\n");
    lista.push_back(CentralizaTexto48(titulo, ' '));
    lista.push_back("\r\n");
    if (dataInicial != 0 && dataFinal != 0) {
        const std::string de = CQHDataEx(dataInicial, 0).FormataData("/");
        const std::string ate = CQHDataEx(dataFinal, 0).FormataData("/");
        lista.push_back("Período Solicitado: de " + de + " a " + ate + "\r\n");
    }
    lista.push_back(MontaLinhaSeparadora());
    lista.push_back("\r\n");
}

std::string SomenteDigitos(const std::string& texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string SomenteDigitosTexto(const char* texto) {
    return texto ? SomenteDigitos(texto) : std::string();
}

std::string RemoveAcentos(const char* texto) {
    // Built on the first call and shared afterwards.
    static const std::array<unsigned char, 256> kTabela = MontaTabelaAcentos();
    std::string r;
    if (!texto) return r;
    // The index needs the unsigned cast: where char is signed, accented letters would index below
    // the table.
    for (const char* p = texto; *p; ++p)
        r += static_cast<char>(kTabela[static_cast<unsigned char>(*p)]);
    return r;
}

// Words match anywhere in the text, inside other words and in any order: "sext 10" finds "Parafuso
// Sextavado 10mm". Only the blank separates words, not a tab.
bool VerificaFiltroTexto(const std::string& texto, const std::string& filtro) {
    const std::string alvo = Minusculas(texto);
    size_t p = 0;
    while (p < filtro.size()) {
        if (filtro[p] == ' ') {
            ++p;
            continue;
        }
        size_t fim = filtro.find(' ', p);
        if (fim == std::string::npos) fim = filtro.size();
        if (alvo.find(Minusculas(filtro.substr(p, fim - p))) == std::string::npos) return false;
        p = fim;
    }
    return true;
}

std::string FormataTextoV(const char* formato, va_list argumentos) {
    va_list copia;
    // The measuring call uses up argumentos, so the second call needs its own copy taken
    // beforehand.
    va_copy(copia, argumentos);
    int n = std::vsnprintf(nullptr, 0, formato, argumentos);
    std::string r(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The extra byte in the size is for the terminator, which lands on the string's own. A format
    // that fails or yields nothing gives an empty string.
    if (n > 0) std::vsnprintf(r.data(), r.size() + 1, formato, copia);
    va_end(copia);
    return r;
}

std::string FormataTexto(const char* formato, ...) {
    va_list a;
    va_start(a, formato);
    std::string r = FormataTextoV(formato, a);
    va_end(a);
    return r;
}
