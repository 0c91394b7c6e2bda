/*
 * Packs bytes by writing their zero runs as lengths and unpacks them again, both sides sharing
 * Numero and LeNumero for those lengths. Compacta holds text back as a pending literal until a run
 * closes the pair. Expande reads the pairs into a local string and hands it over once the total
 * agrees.
 */
#include "vbnucleo/canal/CompactacaoCanal.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace canal {

namespace {

// A shorter run costs more in lengths than it saves.
constexpr std::size_t kMinimoZeros = 8;

// Seven bits a byte, lowest first, the high bit set while more follow: 300 goes out as AC 02. Zero
// still takes one byte, and 64 bits need ten.
void Numero(std::string& saida, uint64_t n) {
    char bytes[10];
    std::size_t k = 0;
    do {
        bytes[k] = static_cast<char>(n & 0x7F);
        n >>= 7;
        if (n != 0) bytes[k] = static_cast<char>(bytes[k] | 0x80);
        ++k;
    } while (n != 0);
    saida.append(bytes, k);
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
    std::string saida;
    saida.reserve(bytes.size() / 4 + 16);
    Numero(saida, bytes.size());
    const char* const fim = bytes.data() + bytes.size();
    const char* literal = bytes.data();
    const char* p = literal;
    while (p < fim) {
        const auto* zero = static_cast<const char*>(std::memchr(p, 0, fim - p));
        if (zero == nullptr) break;
        const std::size_t zeros = Zeros(zero, fim);
        p = zero + zeros;
        // A short run stays inside the literal, so "abc", 7 zeros and "def" go out as one literal
        // of 13 bytes. At the end of the input even a short run closes the pair.
        if (zeros < kMinimoZeros && p < fim) continue;
        Numero(saida, zero - literal);
        saida.append(literal, zero - literal);
        Numero(saida, zeros);
        literal = p;
    }
    if (literal < fim) {
        Numero(saida, fim - literal);
        saida.append(literal, fim - literal);
        Numero(saida, 0);
    }
    return saida;
}

bool Expande(std::string_view compactado, std::size_t maximo, std::string* saida) {
    saida->clear();
    uint64_t total = 0;
    // The limit is checked before reserve, so a declared length past maximo allocates nothing.
    if (!LeNumero(compactado, &total) || total > maximo) return false;
    std::string lido;
    lido.reserve(total);
    while (!compactado.empty()) {
        uint64_t literal = 0;
        uint64_t zeros = 0;
        // lido never grows past total, so the subtraction cannot wrap.
        if (!LeNumero(compactado, &literal) || literal > compactado.size() ||
            literal > total - lido.size()) {
            return false;
        }
        lido.append(compactado.data(), literal);
        compactado.remove_prefix(literal);
        if (!LeNumero(compactado, &zeros) || zeros > total - lido.size()) return false;
        lido.append(zeros, '\0');
    }
    if (lido.size() != total) return false;
    *saida = std::move(lido);
    return true;
}

}  // namespace canal
