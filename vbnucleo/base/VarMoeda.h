#pragma once
// The OLE Automation conversions and product of CURRENCY values (a signed
// 64-bit count of ten-thousandths). Every rounding is to the nearest value
// with halves to even, as the platform does; a value that does not fit the
// target gives DISP_E_OVERFLOW and leaves the output untouched.

#include <cstdint>

#include "plataforma/TiposWin.h"

// Through the double product valor * 10000, as the platform does.
HRESULT VarCyFromR8(double valor, CY* resultado);
HRESULT VarR8FromCy(CY valor, double* resultado);
// The exact product, rounded to four places.
HRESULT VarCyMul(CY esquerda, CY direita, CY* resultado);

// Whole numbers, rounded half to even.
HRESULT VarI4FromCy(CY valor, int32_t* resultado);
HRESULT VarUI1FromCy(CY valor, uint8_t* resultado);
HRESULT VarUI2FromCy(CY valor, uint16_t* resultado);
HRESULT VarUI4FromCy(CY valor, uint32_t* resultado);

// Builds a CURRENCY from its count of ten-thousandths.
inline constexpr CY CyDe(int64_t decimilesimos) {
    CY c{};
    c.int64 = decimilesimos;
    return c;
}
