#pragma once
// CEscritorCanal: builds the bytes of a call or an answer of the server
// channel, little-endian, field by field. The counterpart reader is
// CLeitorEntrada, which checks every count against the bytes received.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CEscritorCanal {
public:
    void Bytes(const void* dados, std::size_t n) {
        m_saida.append(static_cast<const char*>(dados), n);
    }
    template <class I>
    void Inteiro(I valor) {
        static_assert(std::is_integral_v<I>);
        auto v = static_cast<std::make_unsigned_t<I>>(valor);
        // One append: byte by byte, each push checked the room again.
        char bytes[sizeof(I)];
        for (std::size_t i = 0; i < sizeof(I); ++i) {
            bytes[i] = static_cast<char>(v & 0xFF);
            v = static_cast<decltype(v)>(v >> 8);
        }
        m_saida.append(bytes, sizeof(I));
    }
    // A count or length: 32 bits.
    void Contagem(std::size_t n) { Inteiro(static_cast<uint32_t>(n)); }
    void Texto(std::string_view texto) {
        Contagem(texto.size());
        Bytes(texto.data(), texto.size());
    }

    const std::string& Saida() const { return m_saida; }
    std::string& Saida() { return m_saida; }

    // The last 32-bit number written: the count that a following array of
    // numbers or positions must match.
    uint32_t ultimaQuantidade = 0;

private:
    std::string m_saida;
};
