#pragma once
// The 16-byte OLE Automation DECIMAL (96-bit magnitude, power-of-ten scale
// 0..28, sign) and the Var* operations on it that the money code uses. The
// results are those of the platform functions: wherever they round, halves
// go to the even neighbour; a result that does not fit is DISP_E_OVERFLOW.

#include <cstdint>

#include "plataforma/TiposWin.h"

struct tagDEC {
    uint16_t wReserved;
    uint8_t scale;  // digits after the decimal point, 0..28
    uint8_t sign;   // DECIMAL_NEG or 0
    uint32_t Hi32;  // bits 64..95 of the magnitude
    uint64_t Lo64;  // bits 0..63 of the magnitude
};
using DECIMAL = tagDEC;
static_assert(sizeof(DECIMAL) == 16);

inline constexpr uint8_t DECIMAL_NEG = 0x80;
inline constexpr uint8_t DEC_MAX_SCALE = 28;

// Arithmetic. The output may alias an input. Division by zero gives
// DISP_E_DIVBYZERO; the output is left untouched on any failure.
HRESULT VarDecAdd(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado);
HRESULT VarDecSub(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado);
HRESULT VarDecMul(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado);
HRESULT VarDecDiv(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado);

// Rounds half to even to casas decimal places (E_INVALIDARG when negative).
HRESULT VarDecRound(const DECIMAL* valor, int casas, DECIMAL* resultado);
// Drops the fraction (toward zero); scale 0.
HRESULT VarDecFix(const DECIMAL* valor, DECIMAL* resultado);

// Conversions.
HRESULT VarDecFromCy(CY valor, DECIMAL* resultado);         // exact, scale 4
HRESULT VarCyFromDec(const DECIMAL* valor, CY* resultado);  // half to even at 4 places
HRESULT VarDecFromI2(int16_t valor, DECIMAL* resultado);
HRESULT VarDecFromR8(double valor, DECIMAL* resultado);  // 15 significant digits
HRESULT VarR8FromDec(const DECIMAL* valor, double* resultado);

// Small helpers for callers and tests: build a DECIMAL from a magnitude,
// scale and sign, and compare two by value (-1, 0, 1; scale does not matter).
DECIMAL DecimalDe(unsigned __int128 magnitude, uint8_t escala, bool negativo = false);
unsigned __int128 MagnitudeDecimal(const DECIMAL& valor);
int ComparaDecimal(const DECIMAL& esquerda, const DECIMAL& direita);
