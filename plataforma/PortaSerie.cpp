#include "plataforma/PortaSerie.h"

#include <string_view>

namespace porta_serie {

namespace {

struct Faixa {
    std::string_view prefixo;
    unsigned base;    // number of index 0
    unsigned limite;  // highest number of the range
};

// The digits check keeps "ttySAC0" and "ttyUSB0" out of the "ttyS" range.
constexpr Faixa kFaixas[] = {
    {"COM", 0, 255},
    {"ttyS", 1, 100},
    {"ttyUSB", 101, 200},
    {"ttyACM", 201, 255},
};

// The digits after the prefix as a number; -1 when they are not all digits,
// none, or too many to matter.
long Indice(std::string_view resto) {
    if (resto.empty() || resto.size() > 4) return -1;
    long n = 0;
    for (char c : resto) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

uint8_t NumeroDaPorta(const std::string& nome) {
    const std::string_view texto(nome);
    for (const Faixa& f : kFaixas) {
        if (texto.substr(0, f.prefixo.size()) != f.prefixo) continue;
        const long k = Indice(texto.substr(f.prefixo.size()));
        if (k < 0) continue;
        const unsigned long n = f.base + static_cast<unsigned long>(k);
        if (n == 0 || n > f.limite) return 0;
        return static_cast<uint8_t>(n);
    }
    return 0;
}

std::string NomeDaPorta(uint8_t numero) {
    if (numero == 0) return {};
    for (const Faixa& f : kFaixas) {
        if (f.base == 0) continue;
        if (numero >= f.base && numero <= f.limite)
            return std::string(f.prefixo) + std::to_string(numero - f.base);
    }
    return {};
}

}  // namespace porta_serie
