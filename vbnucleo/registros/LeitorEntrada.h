#pragma once
// CLeitorEntrada: bounds-checked reader over the bytes of a record received from
// outside the process. Counts and text lengths are checked against the bytes
// actually received before any list is sized or text is read, so a short or
// lying frame fails cleanly instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

class CLeitorEntrada {
public:
    // Borrows the buffer; it must outlive the reader.
    CLeitorEntrada(const void* dados, std::size_t tamanho)
        : m_dados(static_cast<const unsigned char*>(dados)), m_tamanho(tamanho) {}

    std::size_t GetRestante() const { return m_falhou ? 0 : m_tamanho - m_posicao; }
    // True once any read failed; every later read fails too.
    bool Falhou() const { return m_falhou; }

    // Copies n bytes, or fails without copying when fewer remain.
    bool LeBytes(void* destino, std::size_t n);

    // A little-endian integer of the type's width.
    template <class I>
    bool LeInteiro(I& valor) {
        static_assert(std::is_integral_v<I>);
        unsigned char bytes[sizeof(I)];
        if (!LeBytes(bytes, sizeof(I))) return false;
        std::make_unsigned_t<I> v = 0;
        for (std::size_t i = sizeof(I); i-- > 0;) v = static_cast<decltype(v)>((v << 8) | bytes[i]);
        valor = static_cast<I>(v);
        return true;
    }

    // A list count, accepted only when that many elements of at least
    // `bytesPorElemento` bytes each can still follow in the buffer.
    template <class Q>
    bool LeContagem(Q& qtd, std::size_t bytesPorElemento) {
        Q lido = 0;
        if (!LeInteiro(lido)) return false;
        if (lido < 0 || (bytesPorElemento != 0 &&
                         static_cast<std::size_t>(lido) > GetRestante() / bytesPorElemento)) {
            return Falha();
        }
        qtd = lido;
        return true;
    }

    // A free-length text of `tamanho` bytes (characters plus the zero byte, 0 for
    // none): the last byte must be its only zero byte.
    bool LeTextoLivre(std::size_t tamanho, std::string& texto);

private:
    bool Falha() {
        m_falhou = true;
        return false;
    }

    const unsigned char* m_dados;
    std::size_t m_tamanho;
    std::size_t m_posicao = 0;
    bool m_falhou = false;
};
