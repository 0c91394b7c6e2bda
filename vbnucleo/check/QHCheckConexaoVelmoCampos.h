#pragma once
// Row builders for the record tables of CQHCheckConexaoVelmo, so that each
// table reads like the field list it checks.

#include <cstdint>

#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"

namespace camposvelmo {

using C = CQHCheckConexaoVelmo::Campo;
using R = CQHCheckConexaoVelmo::Regra;

constexpr C Texto(uint16_t o, uint16_t w, const char* l, bool obrigatorio) {
    return {o, w, l, R::Texto, obrigatorio};
}
constexpr C Fim(uint16_t o, uint16_t w, const char* l) { return {o, w, l, R::FimTexto}; }
constexpr C Filler(uint16_t o, uint16_t w) { return {o, w, "", R::Filler}; }
constexpr C Ind(uint16_t o, const char* l) { return {o, 1, l, R::Indicador}; }
constexpr C F8(uint16_t o, const char* l, int64_t minimo, int64_t maximo) {
    return {o, 1, l, R::Faixa8, false, minimo, maximo};
}
constexpr C F16(uint16_t o, const char* l, int64_t minimo, int64_t maximo) {
    return {o, 2, l, R::Faixa16, false, minimo, maximo};
}
constexpr C F64(uint16_t o, const char* l, int64_t minimo, int64_t maximo) {
    return {o, 8, l, R::Faixa64, false, minimo, maximo};
}
// A byte of a fixed set; permitidos may hold NUL, hence the count.
constexpr C Conj(uint16_t o, const char* l, const char* permitidos, uint8_t quantos,
                 uint8_t tipo = CQHDadosTipoMensagem::kErro) {
    return {o, 1, l, R::Conjunto, false, 0, 0, permitidos, quantos, tipo};
}
constexpr C PS(uint16_t o) { return {o, 1, "", R::TipoPS}; }
constexpr C Casas(uint16_t o) { return {o, 1, "", R::CasasDecimais}; }
constexpr C Data(uint16_t o, const char* l, bool obrigatorio) {
    return {o, 4, l, R::Data, obrigatorio};
}
constexpr C Hora(uint16_t o, const char* l, bool obrigatorio) {
    return {o, 4, l, R::Hora, obrigatorio};
}
constexpr C MD5(uint16_t o) { return {o, 32, "", R::MD5}; }
constexpr C Ref(uint16_t o, R regra, bool obrigatorio = false) {
    return {o, 4, "", regra, obrigatorio};
}
constexpr C Esp(int passo) { return {0, 0, "", R::Especial, false, passo}; }
constexpr C Regra(uint16_t o, R regra) { return {o, 1, "", regra}; }

}  // namespace camposvelmo

// The family's buffer of a kind whose getter takes an open flag, as its base
// class and never opened here (for CheckFamilia, inside a member).
#define QH_BUFFER_FAMILIA(Tipo)                                 \
    [this](CQHArqBuffer** saida) -> long {                      \
        CQHArqBuffer##Tipo* b = nullptr;                        \
        const long r = CheckBuffer->GetBuffer##Tipo(&b, false); \
        if (r >= 0) *saida = b;                                 \
        return r;                                               \
    }
