#pragma once
// Values for the fill helpers of the ERP-side record tests.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

namespace preenchimento_velmo {

inline CURRENCY Moeda(int64_t dezMilesimos) {
    CURRENCY valor{};
    valor.int64 = dezMilesimos;
    return valor;
}

// Distinct per seed and field; longer than most fields, so a cut shows too.
inline std::string Texto(int semente, int campo) {
    std::string texto = "S" + std::to_string(semente) + "F" + std::to_string(campo) + "-";
    while (texto.size() < 40) {
        texto += static_cast<char>('a' + (semente + campo + texto.size()) % 26);
    }
    return texto;
}

}  // namespace preenchimento_velmo
