#pragma once
// Test helpers of the ERP-side records: a record filled by CopiarPara and freed by
// the class's LiberaCopia when the test ends, raw field access by offset, and a
// received array built as the library would build it.

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

namespace velmo_teste {

// A zeroed record that the test fills (CopiarPara, or by hand with blocks from
// VQQH_Aloca); its blocks are freed by the class's own release at the end.
template <class C>
struct Registro {
    typename C::Dados r;
    Registro() { std::memset(static_cast<void*>(&r), 0, sizeof r); }
    ~Registro() { C::LiberaCopia(r); }
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;
};

// A packed field read by value: gtest's assertions bind references, which a
// packed field must not be bound to.
template <class V>
V Valor(V valor) {
    return valor;
}

template <class V, class S>
V Campo(const S& registro, std::size_t offset) {
    return leiaute::Le<V>(registro, offset);
}

template <class V, class S>
void PoeCampo(S& registro, std::size_t offset, V valor) {
    leiaute::Grava(registro, offset, valor);
}

// An array as the library answers it: the record copies of the given objects
// in a block from VQQH_AlocaArray.
template <class S, class E>
S* ArrayDe(std::initializer_list<E> elementos) {
    S* array = VQQH_AlocaArray<S>(elementos.size());
    std::size_t i = 0;
    for (const E& e : elementos)
        std::memcpy(static_cast<void*>(&array[i++]), &e.GetDados(), sizeof(S));
    return array;
}

}  // namespace velmo_teste
