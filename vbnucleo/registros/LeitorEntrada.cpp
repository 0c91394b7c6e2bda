/*
 * Moves one cursor forward over a borrowed buffer; a refused read leaves the cursor and the
 * caller's output alone and latches the failure flag.
 */
#include "vbnucleo/registros/LeitorEntrada.h"

#include <cstring>

bool CLeitorEntrada::LeBytes(void* destino, std::size_t n) {
    // Subtracting keeps a huge n from wrapping, as m_posicao + n could; m_posicao never exceeds
    // m_tamanho.
    if (m_falhou || n > m_tamanho - m_posicao) return Falha();
    if (n != 0) std::memcpy(destino, m_dados + m_posicao, n);
    m_posicao += n;
    return true;
}

bool CLeitorEntrada::LeTextoLivre(std::size_t tamanho, std::string& texto) {
    if (tamanho == 0) {
        if (m_falhou) return false;
        texto.clear();
        return true;
    }
    if (m_falhou || tamanho > m_tamanho - m_posicao) return Falha();
    const auto* inicio = reinterpret_cast<const char*>(m_dados + m_posicao);
    // The first zero must be the last byte: "ab\0\0" with length 4 gives 2, not 3, and is refused.
    if (::strnlen(inicio, tamanho) != tamanho - 1) return Falha();
    texto.assign(inicio, tamanho - 1);
    m_posicao += tamanho;
    return true;
}
