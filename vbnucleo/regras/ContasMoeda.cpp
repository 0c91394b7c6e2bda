/*
 * Moves rule amounts between CURRENCY, double and DECIMAL through the platform's Var functions. A
 * failed conversion or product gives 0, which callers cannot tell from a true zero.
 */
#include "vbnucleo/regras/ContasMoeda.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/VarMoeda.h"

namespace contas {

CY Multiplica(CY a, CY b) {
    CY r = Cy(0);
    if (FAILED(VarCyMul(a, b, &r))) return Cy(0);
    return r;
}

double Duplo(CY v) {
    double d = 0;
    VarR8FromCy(v, &d);
    return d;
}

CY DeDuplo(double d) {
    CY r = Cy(0);
    if (FAILED(VarCyFromR8(d, &r))) return Cy(0);
    return r;
}

// Rounds once, on the way back from double, so it can differ from Multiplica in the last place.
CY ProdutoDuplo(CY a, CY b) { return DeDuplo(Duplo(a) * Duplo(b)); }

CY QuocienteDuplo(CY a, CY b) {
    if (b.int64 == 0) return Cy(0);
    return DeDuplo(Duplo(a) / Duplo(b));
}

CY TruncaCentavos(CY v) {
    CQHCurrencyEx valor(v, 2, ARREDONDAMENTO_TRUNCA);
    valor.Normaliza();
    return valor.m_valor;
}

DECIMAL Dec(CY v) {
    DECIMAL d{};
    VarDecFromCy(v, &d);
    return d;
}

DECIMAL DecInteiro(int64_t v) {
    bool negativo = v < 0;
    // Adding 1 before negating keeps the lowest int64_t from overflowing: -5 becomes 4, then 5.
    unsigned __int128 m = negativo ? static_cast<unsigned __int128>(-(v + 1)) + 1
                                   : static_cast<unsigned __int128>(v);
    return DecimalDe(m, 0, negativo);
}

CY DeDec(const DECIMAL& d) {
    CY r = Cy(0);
    if (FAILED(VarCyFromDec(&d, &r))) return Cy(0);
    return r;
}

}  // namespace contas
