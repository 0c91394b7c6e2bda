#include "vbnucleo/canal/CompactacaoCanal.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace canal {

namespace {

// A shorter run costs more in lengths than it saves.
constexpr std::size_t kMinimoZeros = 8;

// Writes n at p, returns the byte after it.
char* Numero(char* p, uint64_t n) {
    do {
        *p = static_cast<char>(n & 0x7F);
        n >>= 7;
        if (n != 0) *p = static_cast<char>(*p | 0x80);
        ++p;
    } while (n != 0);
    return p;
}

std::size_t BytesNumero(uint64_t n) {
    std::size_t k = 1;
    while (n >>= 7) ++k;
    return k;
}

bool LeNumero(std::string_view& entrada, uint64_t* n) {
    *n = 0;
    // The shift ends at 63 on the tenth byte; a number still unfinished there is refused.
    for (unsigned desloca = 0; desloca < 64; desloca += 7) {
        if (entrada.empty()) return false;
        const auto b = static_cast<unsigned char>(entrada.front());
        entrada.remove_prefix(1);
        *n |= uint64_t{b & 0x7Fu} << desloca;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

// Zero bytes from p on, up to fim: eight at a time where it can.
std::size_t Zeros(const char* p, const char* fim) {
    const char* q = p;
    while (fim - q >= 8) {
        uint64_t palavra;
        std::memcpy(&palavra, q, 8);
        if (palavra != 0) break;
        q += 8;
    }
    while (q < fim && *q == 0) ++q;
    return static_cast<std::size_t>(q - p);
}

}  // namespace

std::string Compacta(std::string_view bytes) {
    // Written through a pointer into room for the worst case (no length is
    // longer than the whole one's; a pair of lengths stands for at least
    // kMinimoZeros zeros but the last), then copied once: appending piece
    // by piece cost about as much as finding the runs.
    const std::size_t numero = BytesNumero(bytes.size());
    const std::size_t porPar = 2 * numero > kMinimoZeros ? 2 * numero - kMinimoZeros : 0;
    const std::size_t maximo =
        bytes.size() + (bytes.size() / kMinimoZeros + 1) * porPar + 4 * numero + 2;
    const auto espaco = std::make_unique_for_overwrite<char[]>(maximo);
    char* q = Numero(espaco.get(), bytes.size());
    const char* const fim = bytes.data() + bytes.size();
    const char* literal = bytes.data();
    const char* p = literal;
    auto par = [&q](const char* inicio, std::size_t tamanho, std::size_t zeros) {
        q = Numero(q, tamanho);
        std::memcpy(q, inicio, tamanho);
        q = Numero(q + tamanho, zeros);
    };
    while (p < fim) {
        const auto* zero = static_cast<const char*>(std::memchr(p, 0, fim - p));
        if (zero == nullptr) break;
        const std::size_t zeros = Zeros(zero, fim);
        p = zero + zeros;
        if (zeros < kMinimoZeros && p < fim) continue;
        par(literal, static_cast<std::size_t>(zero - literal), zeros);
        literal = p;
    }
    if (literal < fim) par(literal, static_cast<std::size_t>(fim - literal), 0);
    return std::string(espaco.get(), static_cast<std::size_t>(q - espaco.get()));
}

bool Expande(std::string_view compactado, std::size_t maximo, std::string* saida) {
    saida->clear();
    uint64_t total = 0;
    if (!LeNumero(compactado, &total) || total > maximo) return false;
    // Made whole of zeros at once: the runs are then only skipped.
    std::string lido(total, '\0');
    std::size_t escrito = 0;
    while (!compactado.empty()) {
        uint64_t literal = 0;
        uint64_t zeros = 0;
        if (!LeNumero(compactado, &literal) || literal > compactado.size() ||
            literal > total - escrito) {
            return false;
        }
        std::memcpy(lido.data() + escrito, compactado.data(), literal);
        escrito += literal;
        compactado.remove_prefix(literal);
        if (!LeNumero(compactado, &zeros) || zeros > total - escrito) return false;
        escrito += zeros;
    }
    if (escrito != total) return false;
    *saida = std::move(lido);
    return true;
}

}  // namespace canal
