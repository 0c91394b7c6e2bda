#pragma once
// Small money steps shared by the rule classes: CURRENCY built from its raw
// count, the platform product and double conversions, cents by truncation and
// the DECIMAL round trips. Every rounding of the rules goes through here.

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/Decimal.h"

namespace contas {

inline CY Cy(int64_t decimilesimos) {
    CY c{};
    c.int64 = decimilesimos;
    return c;
}
inline CY Soma(CY a, CY b) { return Cy(a.int64 + b.int64); }
inline CY Subtrai(CY a, CY b) { return Cy(a.int64 - b.int64); }

// Toward zero to whole cents (raw value / 100 * 100).
inline CY Centavos(CY v) { return Cy(v.int64 / 100 * 100); }
// The value when it is whole cents, else its cents plus 0.01.
inline CY CentavosAcima(CY v) {
    if (v.int64 % 100 == 0) return v;
    return Cy(v.int64 / 100 * 100 + 100);
}

// VarCyMul (exact product rounded to four places); 0 when it overflows.
CY Multiplica(CY a, CY b);
// VarR8FromCy / VarCyFromR8; 0 when the double does not fit.
double Duplo(CY v);
CY DeDuplo(double d);
// a * b and a / b taken in doubles, back through VarCyFromR8; a quotient
// by 0 counts as 0.
CY ProdutoDuplo(CY a, CY b);
CY QuocienteDuplo(CY a, CY b);
// The CURRENCY products that the item rules truncate to cents
// (CQHCurrencyEx, 2 decimals, mode 1).
CY TruncaCentavos(CY v);

// DECIMAL round trips: exact from CURRENCY, back half to even at 4 places
// (0 when it does not fit).
DECIMAL Dec(CY v);
DECIMAL DecInteiro(int64_t v);
CY DeDec(const DECIMAL& d);

}  // namespace contas
