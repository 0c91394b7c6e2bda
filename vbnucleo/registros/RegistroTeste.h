#pragma once
// Helpers shared by the record tests: money values, zeroed-bytes checks and the
// round trip of a record through its flattened struct.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

namespace registro_teste {

// A CY from its value in ten-thousandths.
inline CY Valor(int64_t dezMilesimos) {
    CY cy{};
    cy.int64 = dezMilesimos;
    return cy;
}

// True when each of the n bytes is zero.
inline bool TudoZero(const void* bytes, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) {
        if (b[i] != 0) return false;
    }
    return true;
}

// True when every byte of the struct, reserved bytes included, is zero.
template <class T>
bool TudoZero(const T& estrutura) {
    return TudoZero(static_cast<const void*>(&estrutura), sizeof(T));
}

// The record rebuilt from a flattened copy of the original; the copy is freed.
template <class R>
R Refeito(const R& original) {
    typename R::Dados copia{};
    original.CopiarPara(&copia);
    R refeito;
    refeito.CopiarDe(&copia);
    R::LiberaCopia(copia);
    return refeito;
}

}  // namespace registro_teste
