#pragma once
// An amount of money (CURRENCY, units of 0.0001) with the number of decimals
// it is to carry (4, 2 or 0) and the rounding mode that brings it there. The
// fields are public: build it in place and call Normaliza.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

enum ModoArredondamento : int32_t {
    ARREDONDAMENTO_NORMAL = 0,  // half away from zero
    ARREDONDAMENTO_TRUNCA = 1,  // toward zero
    ARREDONDAMENTO_ABNT = 2,    // ABNT NBR 5891: halves to the even digit
};

class CQHCurrencyEx {
public:
    // valor from the double (VarCyFromR8), 4 decimals, truncating mode.
    explicit CQHCurrencyEx(double valor = 0.0);
    // Takes the three fields as given; does not normalise.
    CQHCurrencyEx(CURRENCY valor, int16_t decimais, int32_t modo);
    virtual ~CQHCurrencyEx() = default;
    CQHCurrencyEx(const CQHCurrencyEx&) = default;
    CQHCurrencyEx& operator=(const CQHCurrencyEx&) = default;

    // Brings m_valor to m_decimais (2 or 0) by m_modo (0, 1 or 2); any other
    // decimals or mode leave it as it is.
    void Normaliza();
    // Decimal places of a unit of measure: 0 -> 0, 1 or 2 -> 2 (both
    // normalised); anything else -> 4, value untouched.
    void SetTipoDecimais(int16_t casas);
    // Normalises, then "1.234,50": "." thousands, "," decimals, leading "-".
    std::string Formata();
    // Normalises, then the value as a double.
    double GetValorDouble();
    // m_valor from the double (VarCyFromR8), then Normaliza.
    void SetValor(double valor);

    CURRENCY m_valor{};
    int16_t m_decimais = 4;
    int32_t m_modo = ARREDONDAMENTO_TRUNCA;
};
