#pragma once
// Rows of the layout test tables: each family's Leiaute<Family>_test.cpp lists
// its structs' sizes and field offsets with these macros and runs them through
// the parameterised test of Leiaute_test.cpp's form.

#include <cstddef>
#include <ostream>

struct CasoLeiaute {
    const char* nome;
    std::size_t real;
    std::size_t esperado;
};

inline std::ostream& operator<<(std::ostream& os, const CasoLeiaute& caso) {
    return os << caso.nome;
}

#define VB_CASO_TAMANHO(Tipo, bytes) \
    CasoLeiaute { #Tipo, sizeof(Tipo), (bytes) }
#define VB_CASO_OFFSET(Tipo, Campo, bytes) \
    CasoLeiaute { #Tipo "::" #Campo, offsetof(Tipo, Campo), (bytes) }
