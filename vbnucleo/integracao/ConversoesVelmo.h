#pragma once
// Helpers shared by the conversions of ERP records into local records.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHDataEx.h"

namespace conversao_velmo {

// Copies a text as strncpy does with a limit of n bytes (the destination's
// width unless given): a shorter text is followed by zeros, a text of n or
// more characters fills the n bytes without a terminator. The ERP field is
// read no further than its own width, terminated or not.
template <std::size_t N, std::size_t M>
void CopiaTexto(char (&destino)[N], const char (&origem)[M], std::size_t n = N) {
    if (n > N) n = N;
    const std::size_t tamanho = ::strnlen(origem, M < n ? M : n);
    std::memcpy(destino, origem, tamanho);
    std::memset(destino + tamanho, 0, N - tamanho);
}

// The local yyyymmdd date of an ERP day number; 0 stays 0.
inline uint32_t DataLocal(uint16_t dia) {
    if (dia == 0) return 0;
    CQHDataEx data;
    data.SetDataCompacta(dia);
    return data.GetData();
}

inline CY Moeda(int64_t valor) {
    CY cy;
    cy.int64 = valor;
    return cy;
}

template <class R>
void Zera(R* registro) {
    std::memset(static_cast<void*>(registro), 0, sizeof(R));
}

}  // namespace conversao_velmo
