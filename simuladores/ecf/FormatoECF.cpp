/*
 * Turns money, dates and free text into tape lines, and packs values into the escaped lists of the
 * state files. Money is a CY, an integer count of ten-thousandths, so 1,00 is 10000 and the
 * arithmetic stays in integers. Quebra and Campo pass their text through Imprimivel, while Linha
 * and Centro only cut and pad, so their callers must hand them text already made printable. The
 * functions keep no state of their own; Multiplica reports an overflow through EstouroECF.
 */
#include "simuladores/ecf/FormatoECF.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "simuladores/ecf/TotalizadoresECF.h"

namespace {

// Folds ASCII letters only, whatever the locale; accented letters must match byte for byte in
// IguaisSemCaixa.
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string FormatoECF::Valor(CY valor, int casas) {
    int64_t v = valor.int64;
    bool negativo = v < 0;
    // Adding 1 before negating and again after keeps the lowest int64_t from overflowing. With 2
    // places, -12345678 becomes 123456 hundredths and prints as "-1.234,56".
    uint64_t a = negativo ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    uint64_t divisor = 1;
    for (int i = casas; i < 4; ++i) divisor *= 10;
    a /= divisor;  // truncated to the places asked for
    uint64_t escala = 1;
    for (int i = 0; i < casas; ++i) escala *= 10;
    std::string inteira = std::to_string(a / escala);
    std::string agrupada;
    for (size_t i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0) agrupada += '.';
        agrupada += inteira[i];
    }
    std::string r = negativo ? "-" + agrupada : agrupada;
    if (casas > 0) r += "," + Numero(a % escala, static_cast<size_t>(casas));
    return r;
}

// A number wider than the field keeps its low digits: 12,34 in width 3 gives "234".
std::string FormatoECF::ValorDigitos(CY valor, int casas, size_t largura) {
    int64_t v = valor.int64 < 0 ? -valor.int64 : valor.int64;
    for (int i = casas; i < 4; ++i) v /= 10;
    std::string s = Numero(static_cast<uint64_t>(v), largura);
    return s.size() > largura ? s.substr(s.size() - largura) : s;
}

std::string FormatoECF::Data(uint32_t d) {
    char b[16];
    std::snprintf(b, sizeof b, "%02u/%02u/%04u", d % 100, (d / 100) % 100, d / 10000);
    return b;
}

std::string FormatoECF::Hora(uint32_t h) {
    char b[16];
    std::snprintf(b, sizeof b, "%02u:%02u:%02u", h / 10000, (h / 100) % 100, h % 100);
    return b;
}

// Pads but never cuts. Valor needs the padding for its decimals, where 5 cents must read "05".
std::string FormatoECF::Numero(uint64_t n, size_t largura) {
    std::string s = std::to_string(n);
    if (s.size() < largura) s.insert(0, largura - s.size(), '0');
    return s;
}

std::string FormatoECF::Linha(std::string_view esquerda, std::string_view direita) {
    std::string e(esquerda.substr(0, kColunas));
    if (direita.empty()) return e + kFimLinha;
    std::string d(direita.substr(0, kColunas));
    // At least one blank must part the two texts: 30 and 17 characters share a line, 30 and 18
    // take two.
    if (e.size() + d.size() + 1 > kColunas) {
        return e + kFimLinha + std::string(kColunas - d.size(), ' ') + d + kFimLinha;
    }
    return e + std::string(kColunas - e.size() - d.size(), ' ') + d + kFimLinha;
}

std::string FormatoECF::Centro(std::string_view texto) {
    std::string t(texto.substr(0, kColunas));
    // An odd spare column falls on the right, where no padding is written.
    size_t margem = (kColunas - t.size()) / 2;
    return std::string(margem, ' ') + t + kFimLinha;
}

std::string FormatoECF::Separador(char c) { return std::string(kColunas, c) + kFimLinha; }

// "AB\r\n\r\nC" gives three lines, the middle one blank; a final LF adds no extra line, and empty
// text gives nothing.
std::string FormatoECF::Quebra(std::string_view texto) {
    std::string r;
    size_t i = 0;
    while (i < texto.size()) {
        size_t f = texto.find('\n', i);
        if (f == std::string_view::npos) f = texto.size();
        std::string linha(texto.substr(i, f - i));
        i = f + 1;
        while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ')) linha.pop_back();
        linha = Imprimivel(linha);
        if (linha.empty()) {
            r += kFimLinha;
            continue;
        }
        for (size_t p = 0; p < linha.size(); p += kColunas)
            r += linha.substr(p, kColunas) + kFimLinha;
    }
    return r;
}

// The width bound comes first because a full field, as Copia leaves it, has no terminating zero.
std::string FormatoECF::Campo(const char* campo, size_t largura) {
    size_t n = 0;
    while (n < largura && campo[n] != '\0') ++n;
    return Imprimivel(std::string_view(campo, n));
}

// Swaps byte for byte, so the length stays the same and column counts made earlier still hold.
std::string FormatoECF::Imprimivel(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 ||
            u == 0x9D) {
            c = ' ';
        }
    }
    return r;
}

// Fills the rest of the field with zeros, so no old bytes remain. Text as long as the field leaves
// no terminator.
void FormatoECF::Copia(char* campo, size_t largura, std::string_view texto) {
    size_t n = texto.size() < largura ? texto.size() : largura;
    for (size_t i = 0; i < largura; ++i) campo[i] = i < n ? texto[i] : '\0';
}

CY FormatoECF::Multiplica(CY quantidade, CY unitario, char modo) {
    // q and p in ten-thousandths: q*p is in 1e-8, a cent is 1e6 of those.
    __int128 produto = static_cast<__int128>(quantidade.int64) * unitario.int64;
    // Works on the magnitude so that both modes treat negatives alike. For 1,5 x 3,33 the product
    // is 15000 * 33300 = 499500000, which is 499 cents and a remainder of 500000: 'T' gives 4,99
    // and 'A' gives 5,00.
    bool negativo = produto < 0;
    if (negativo) produto = -produto;
    __int128 centavos = produto / 1000000;
    if (modo == 'A' && (produto % 1000000) >= 500000) ++centavos;
    CY r{};
    // On overflow the result is zero and the mark is the only sign of it, so callers must look at
    // the mark.
    if (centavos * 100 > static_cast<__int128>(INT64_MAX)) {
        EstouroECF::Marca();
        return r;
    }
    r.int64 = static_cast<int64_t>(centavos * 100) * (negativo ? -1 : 1);
    return r;
}

CY FormatoECF::Proporcao(CY a, CY b, CY c) {
    CY r{};
    if (c.int64 == 0) return r;
    // For a = 10,00, b = 33,33 and c = 100,00 this gives 33330, cut to 33300, or 3,33. Parts cut
    // this way can add up to less than the whole.
    __int128 p = static_cast<__int128>(a.int64) * b.int64 / c.int64;
    r.int64 = static_cast<int64_t>(p / 100 * 100);
    return r;
}

int64_t FormatoECF::Dias(uint32_t d) {
    tm t{};
    t.tm_year = static_cast<int>(d / 10000) - 1900;
    t.tm_mon = static_cast<int>((d / 100) % 100) - 1;
    t.tm_mday = static_cast<int>(d % 100);
    t.tm_hour = 12;
    return static_cast<int64_t>(timegm(&t)) / 86400;
}

uint32_t FormatoECF::DeDias(int64_t dias) {
    // Aims at noon, the same hour Dias uses, so day 1 gives 19700102.
    time_t s = static_cast<time_t>(dias * 86400 + 43200);
    tm t{};
    gmtime_r(&s, &t);
    return static_cast<uint32_t>((t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday);
}

// timegm rolls an impossible date forward, so 20260231 comes back as 20260303 and differs from the
// input.
bool FormatoECF::DataValida(uint32_t d) {
    return d >= 19000101 && d <= 99991231 && DeDias(Dias(d)) == d;
}

// Escaping '=' and line ends lets a list sit inside a "name=value" line; "A;B" becomes "A%3BB". An
// empty list and a list of one empty field give the same empty text.
std::string FormatoECF::Junta(const std::vector<std::string>& campos) {
    std::string r;
    for (size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) r += ';';
        for (char c : campos[i]) {
            if (c == '%' || c == ';' || c == '\r' || c == '\n' || c == '=') {
                char b[4];
                std::snprintf(b, sizeof b, "%%%02X", static_cast<unsigned char>(c));
                r += b;
            } else {
                r += c;
            }
        }
    }
    return r;
}

std::vector<std::string> FormatoECF::Separa(std::string_view texto) {
    // Starts with one field, so empty text yields one empty string, not an empty list. A '%'
    // without two characters after it is kept as it is.
    std::vector<std::string> r(1);
    for (size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == ';') {
            r.emplace_back();
        } else if (c == '%' && i + 2 < texto.size()) {
            r.back() += static_cast<char>(
                std::strtol(std::string(texto.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            r.back() += c;
        }
    }
    return r;
}

std::string FormatoECF::Hex(const void* dados, size_t n) {
    static const char* d = "0123456789abcdef";
    const auto* p = static_cast<const unsigned char*>(dados);
    std::string r;
    r.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        r += d[p[i] >> 4];
        r += d[p[i] & 15];
    }
    return r;
}

// The length must match exactly. A bad digit returns false after earlier bytes were already
// written, so the target must not be used then.
bool FormatoECF::DeHex(std::string_view texto, void* dados, size_t n) {
    if (texto.size() != n * 2) return false;
    auto* p = static_cast<unsigned char*>(dados);
    auto valor = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < n; ++i) {
        int a = valor(texto[2 * i]), b = valor(texto[2 * i + 1]);
        if (a < 0 || b < 0) return false;
        p[i] = static_cast<unsigned char>(a * 16 + b);
    }
    return true;
}

int64_t FormatoECF::Inteiro(const std::string& texto, int64_t padrao) {
    if (texto.empty()) return padrao;
    char* fim = nullptr;
    long long v = std::strtoll(texto.c_str(), &fim, 10);
    // The whole text must be a number: "12a" gives the default, not 12.
    return (fim && *fim == '\0') ? v : padrao;
}

std::string FormatoECF::Maiusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return r;
}

bool FormatoECF::IguaisSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    }
    return true;
}

// Dots and slashes are not in the set, so neither ".." nor a path separator gets through.
bool FormatoECF::NomeSeguro(std::string_view nome, size_t limite) {
    if (nome.empty() || nome.size() > limite) return false;
    for (char c : nome) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
