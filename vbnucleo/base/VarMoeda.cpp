/*
 * Converts CURRENCY values to and from doubles and whole numbers, and multiplies two of them. The
 * integer conversions share one path: UnidadesNoIntervalo rounds with UnidadesArredondadas, checks
 * the target's range and only then writes. VarCyFromR8 does its own rounding in floating point,
 * and VarCyMul goes through DECIMAL.
 */
#include "vbnucleo/base/VarMoeda.h"

#include <cmath>

#include "vbnucleo/base/Decimal.h"

namespace {

constexpr int64_t kEscala = 10000;

// Whole units of a CURRENCY, halves to even.
int64_t UnidadesArredondadas(CY valor) {
    int64_t q = valor.int64 / kEscala;
    const int64_t r = valor.int64 % kEscala;  // same sign as the value
    const int64_t absR = r < 0 ? -r : r;
    // 35000 gives q 3 and r 5000, a tie on an odd q, so 4; 25000 stays at 2. The sign comes from
    // valor because q may be 0: -6000 must give -1.
    if (absR > kEscala / 2 || (absR == kEscala / 2 && (q & 1) != 0)) q += valor.int64 < 0 ? -1 : 1;
    return q;
}

template <typename T>
HRESULT UnidadesNoIntervalo(CY valor, T* resultado, int64_t minimo, int64_t maximo) {
    const int64_t u = UnidadesArredondadas(valor);
    if (u < minimo || u > maximo) return DISP_E_OVERFLOW;
    *resultado = static_cast<T>(u);
    return S_OK;
}

}  // namespace

HRESULT VarCyFromR8(double valor, CY* resultado) {
    const double produto = valor * static_cast<double>(kEscala);
    // NaN fails every comparison, so the range test below would let it reach the cast.
    if (std::isnan(produto)) return DISP_E_OVERFLOW;
    double inteiro = std::floor(produto);
    // floor keeps the fraction from going negative: -2.5 gives -3 and 0.5, and the odd -3 moves up
    // to -2.
    const double fracao = produto - inteiro;
    if (fracao > 0.5 || (fracao == 0.5 && std::fmod(inteiro, 2.0) != 0.0)) inteiro += 1.0;
    // 2^63 is exact as a double; anything at or past it does not fit.
    if (inteiro < -9223372036854775808.0 || inteiro >= 9223372036854775808.0)
        return DISP_E_OVERFLOW;
    resultado->int64 = static_cast<int64_t>(inteiro);
    return S_OK;
}

HRESULT VarR8FromCy(CY valor, double* resultado) {
    *resultado = static_cast<double>(valor.int64) / static_cast<double>(kEscala);
    return S_OK;
}

HRESULT VarCyMul(CY esquerda, CY direita, CY* resultado) {
    DECIMAL e, d, p;
    VarDecFromCy(esquerda, &e);
    VarDecFromCy(direita, &d);
    const HRESULT hr = VarDecMul(&e, &d, &p);
    if (FAILED(hr)) return hr;
    return VarCyFromDec(&p, resultado);
}

HRESULT VarI4FromCy(CY valor, int32_t* resultado) {
    return UnidadesNoIntervalo(valor, resultado, INT32_MIN, INT32_MAX);
}

HRESULT VarUI1FromCy(CY valor, uint8_t* resultado) {
    return UnidadesNoIntervalo(valor, resultado, 0, UINT8_MAX);
}

HRESULT VarUI2FromCy(CY valor, uint16_t* resultado) {
    return UnidadesNoIntervalo(valor, resultado, 0, UINT16_MAX);
}

HRESULT VarUI4FromCy(CY valor, uint32_t* resultado) {
    return UnidadesNoIntervalo(valor, resultado, 0, UINT32_MAX);
}
