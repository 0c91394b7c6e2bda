/*
 * Does DECIMAL arithmetic and conversion by widening 96-bit magnitudes into a 384-bit integer,
 * working there without loss, and rounding at the end. Addition, subtraction and multiplication
 * hand an exact magnitude and scale to Ajusta, which picks how many digits to drop; division,
 * rounding and the currency and double conversions choose the cut themselves. DivideArredondando
 * rounds half to even for both routes, and Monta packs a magnitude that already fits. No state is
 * shared between calls. Each operation reads its inputs before it writes the output, which is why
 * the output may alias an input and stays untouched on failure.
 */
#include "vbnucleo/base/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

using u128 = unsigned __int128;

// An unsigned integer of 384 bits, little-endian 32-bit limbs: room for a
// 96-bit magnitude times 10^56, the largest intermediate any operation needs.
struct Grande {
    static constexpr int kLimbs = 12;
    uint32_t w[kLimbs] = {};

    static Grande De(u128 v) {
        Grande g;
        for (int i = 0; i < 4; ++i) {
            g.w[i] = static_cast<uint32_t>(v);
            v >>= 32;
        }
        return g;
    }
    bool Zero() const {
        return std::all_of(std::begin(w), std::end(w), [](uint32_t x) { return x == 0; });
    }
    bool Cabe96() const {
        for (int i = 3; i < kLimbs; ++i)
            if (w[i] != 0) return false;
        return true;
    }
    u128 Baixo128() const {
        u128 v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 32) | w[i];
        return v;
    }
    // Position of the highest set bit plus one, or 0 for zero. The test for a nonzero limb is
    // needed because __builtin_clz(0) is undefined.
    int Bits() const {
        for (int i = kLimbs - 1; i >= 0; --i)
            if (w[i] != 0) return i * 32 + 32 - __builtin_clz(w[i]);
        return 0;
    }
    // A carry out of the top limb is dropped, so the result is exact only below 2^384. Inside a
    // limb nothing is lost: (2^32-1)^2 plus a 32-bit carry still fits in 64 bits.
    void MultiplicaPequeno(uint32_t m) {
        uint64_t vai = 0;
        for (uint32_t& x : w) {
            uint64_t p = static_cast<uint64_t>(x) * m + vai;
            x = static_cast<uint32_t>(p);
            vai = p >> 32;
        }
    }
    // Divides in place and returns the remainder.
    uint32_t DividePequeno(uint32_t d) {
        uint64_t resto = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            // resto is below d here, so atual / d fits in one limb. The walk must start at the top
            // limb, as in long division by hand.
            uint64_t atual = (resto << 32) | w[i];
            w[i] = static_cast<uint32_t>(atual / d);
            resto = atual % d;
        }
        return static_cast<uint32_t>(resto);
    }
    // A limb that wraps to 0 passes the carry on; the first that does not wrap ends it.
    void SomaUm() {
        for (uint32_t& x : w)
            if (++x != 0) break;
    }
    void Soma(const Grande& o) {
        uint64_t vai = 0;
        for (int i = 0; i < kLimbs; ++i) {
            uint64_t s = static_cast<uint64_t>(w[i]) + o.w[i] + vai;
            w[i] = static_cast<uint32_t>(s);
            vai = s >> 32;
        }
    }
    // Requires *this >= o.
    void Subtrai(const Grande& o) {
        int64_t empresta = 0;
        for (int i = 0; i < kLimbs; ++i) {
            int64_t s = static_cast<int64_t>(w[i]) - o.w[i] - empresta;
            // A negative s means this limb borrowed: 2^32 is added back below and the next limb
            // pays 1.
            empresta = s < 0;
            w[i] = static_cast<uint32_t>(s + (empresta << 32));
        }
    }
    void DeslocaUm() {
        // Goes from the top down so that w[i - 1] still holds its old value when its high bit is
        // taken.
        for (int i = kLimbs - 1; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 31);
        w[0] <<= 1;
    }
    bool Bit(int i) const { return (w[i / 32] >> (i % 32)) & 1; }
    void LigaBit(int i) { w[i / 32] |= 1u << (i % 32); }
};

int Compara(const Grande& a, const Grande& b) {
    for (int i = Grande::kLimbs - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

Grande Multiplica(const Grande& a, const Grande& b) {
    Grande r;
    for (int i = 0; i < Grande::kLimbs; ++i) {
        if (a.w[i] == 0) continue;
        uint64_t vai = 0;
        for (int j = 0; i + j < Grande::kLimbs; ++j) {
            // The largest case, (2^32-1)^2 + 2*(2^32-1), is exactly 2^64-1, so p cannot overflow.
            // Limbs past the twelfth are cut off, but two 96-bit magnitudes need only six.
            uint64_t p = static_cast<uint64_t>(a.w[i]) * b.w[j] + r.w[i + j] + vai;
            r.w[i + j] = static_cast<uint32_t>(p);
            vai = p >> 32;
        }
    }
    return r;
}

// Schoolbook binary division; divisor must not be zero.
void Divide(const Grande& a, const Grande& d, Grande& q, Grande& r) {
    // Both outputs are cleared before a and d are read, so neither may be the same object as an
    // input. For 7 / 2 the remainder runs 1, 3, 3 before each subtraction test; the last two set
    // bits 1 and 0, giving q = 3 and r = 1.
    q = Grande{};
    r = Grande{};
    for (int i = a.Bits() - 1; i >= 0; --i) {
        r.DeslocaUm();
        if (a.Bit(i)) r.w[0] |= 1;
        if (Compara(r, d) >= 0) {
            r.Subtrai(d);
            q.LigaBit(i);
        }
    }
}

constexpr uint32_t kPot10[10] = {1,      10,      100,      1000,      10000,
                                 100000, 1000000, 10000000, 100000000, 1000000000};

void MultiplicaPot10(Grande& g, int n) {
    // Works in steps of nine digits, since 10^9 is the largest power of ten a 32-bit limb holds; n
    // = 20 multiplies by 10^9, 10^9 and 10^2. Zero or negative n changes nothing.
    for (; n > 0; n -= 9) g.MultiplicaPequeno(kPot10[std::min(n, 9)]);
}

// Divides by 10^n rounding half to even; extraPerdido says that digits
// already dropped below this value were not all zero.
void DivideArredondando(Grande& g, int n, bool extraPerdido) {
    // With nothing to drop, extraPerdido is ignored too, so a caller with a remainder at n = 0
    // must round by itself, as VarDecDiv does.
    if (n <= 0) return;
    bool perdido = extraPerdido;
    uint32_t resto = 0, divisor = 1;
    while (n > 0) {
        // Runs before resto is replaced, so lower chunks survive as a single flag. Dropping 11
        // digits of 250000000001 first leaves 250 with resto 1, then 2 with resto 50: that looks
        // like a tie, but the flag makes it round up to 3.
        perdido = perdido || resto != 0;
        divisor = kPot10[std::min(n, 9)];
        resto = g.DividePequeno(divisor);
        n -= 9;
    }
    // resto is the most significant part of what was dropped.
    const uint64_t dobro = static_cast<uint64_t>(resto) * 2;
    if (dobro > divisor || (dobro == divisor && (perdido || (g.w[0] & 1)))) g.SomaUm();
}

// The caller must have checked Cabe96: higher bits would be lost here without notice.
DECIMAL Monta(const Grande& m, int escala, uint8_t sinal) {
    DECIMAL d{};
    const u128 v = m.Baixo128();
    d.Lo64 = static_cast<uint64_t>(v);
    d.Hi32 = static_cast<uint32_t>(v >> 64);
    d.scale = static_cast<uint8_t>(escala);
    d.sign = sinal;
    return d;
}

// Brings an exact magnitude at escala to 96 bits and scale <= 28, dropping
// as few digits as it can and rounding half to even.
HRESULT Ajusta(const Grande& m, int escala, uint8_t sinal, DECIMAL* resultado) {
    int corte = std::max(0, escala - static_cast<int>(DEC_MAX_SCALE));
    // The bit count gives a starting point that skips hopeless attempts: 160 bits are 63 too many,
    // about 18.9 decimal digits, so the search starts at 17.
    const int bits = m.Bits();
    // 10^corte must at least bring the bits down to 97; a safe lower bound.
    if (bits > 97) corte = std::max(corte, static_cast<int>((bits - 97) * 0.30102999) - 1);
    // Each attempt starts again from the exact m, because rounding an already rounded value could
    // turn a near tie the wrong way. Rounding up may itself reach 2^96, and then one more digit
    // has to go. corte stops at escala since digits left of the point cannot be dropped; that is
    // the overflow case.
    for (; corte <= escala; ++corte) {
        Grande q = m;
        DivideArredondando(q, corte, false);
        if (q.Cabe96()) {
            *resultado = Monta(q, escala - corte, sinal);
            return S_OK;
        }
    }
    return DISP_E_OVERFLOW;
}

Grande Magnitude(const DECIMAL& d) { return Grande::De(MagnitudeDecimal(d)); }

HRESULT SomaComSinal(const DECIMAL* e, const DECIMAL* d, uint8_t inverteDireita,
                     DECIMAL* resultado) {
    // The operand of the smaller scale is scaled up to the other's; the
    // result starts with its sign, flipped when the subtraction goes below
    // zero, as the platform does (so x + -x may be a negative zero).
    const DECIMAL* menor = e;
    const DECIMAL* maior = d;
    uint8_t sinalMenor = e->sign & DECIMAL_NEG;
    // Flipping the right sign turns a subtraction into an addition, so one routine serves both.
    // The mask keeps stray low bits out of the sign comparison.
    uint8_t sinalMaior = (d->sign ^ inverteDireita) & DECIMAL_NEG;
    if (e->scale > d->scale) {
        std::swap(menor, maior);
        std::swap(sinalMenor, sinalMaior);
    }
    const int escala = maior->scale;
    Grande a = Magnitude(*menor);
    MultiplicaPot10(a, escala - menor->scale);
    Grande b = Magnitude(*maior);
    uint8_t sinal = sinalMenor;
    if (sinalMenor == sinalMaior) {
        a.Soma(b);
    } else if (Compara(a, b) >= 0) {
        a.Subtrai(b);
    } else {
        // Subtrai needs the larger value on its left, so the operands trade places and the sign
        // flips. 2 - 5.25 becomes 200 against 525 at scale 2, which leaves 325 and a negative
        // sign: -3.25.
        b.Subtrai(a);
        a = b;
        sinal ^= DECIMAL_NEG;
    }
    return Ajusta(a, escala, sinal, resultado);
}

}  // namespace

// Stores what it is given without checks: magnitude must be below 2^96 and escala at most 28.
DECIMAL DecimalDe(unsigned __int128 magnitude, uint8_t escala, bool negativo) {
    DECIMAL d{};
    d.Lo64 = static_cast<uint64_t>(magnitude);
    d.Hi32 = static_cast<uint32_t>(magnitude >> 64);
    d.scale = escala;
    d.sign = negativo ? DECIMAL_NEG : 0;
    return d;
}

unsigned __int128 MagnitudeDecimal(const DECIMAL& valor) {
    return (static_cast<u128>(valor.Hi32) << 64) | valor.Lo64;
}

int ComparaDecimal(const DECIMAL& esquerda, const DECIMAL& direita) {
    // Zero counts as sign 0 whatever its sign byte says, so a negative zero equals a positive one.
    auto sinal = [](const DECIMAL& d) {
        if (MagnitudeDecimal(d) == 0) return 0;
        return (d.sign & DECIMAL_NEG) ? -1 : 1;
    };
    const int se = sinal(esquerda), sd = sinal(direita);
    if (se != sd) return se < sd ? -1 : 1;
    if (se == 0) return 0;
    Grande a = Magnitude(esquerda), b = Magnitude(direita);
    const int escala = std::max(esquerda.scale, direita.scale);
    MultiplicaPot10(a, escala - esquerda.scale);
    MultiplicaPot10(b, escala - direita.scale);
    // Both magnitudes are now at the same scale. Multiplying by the common sign reverses the order
    // for negatives: -1 against -2 compares 1 with 2, gives -1, and becomes 1.
    return Compara(a, b) * se;
}

HRESULT VarDecAdd(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado) {
    return SomaComSinal(esquerda, direita, 0, resultado);
}

HRESULT VarDecSub(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado) {
    return SomaComSinal(esquerda, direita, DECIMAL_NEG, resultado);
}

HRESULT VarDecMul(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado) {
    const Grande p = Multiplica(Magnitude(*esquerda), Magnitude(*direita));
    const uint8_t sinal = (esquerda->sign ^ direita->sign) & DECIMAL_NEG;
    // The scales may add up to 56; Ajusta brings the sum back to 28 or less.
    return Ajusta(p, esquerda->scale + direita->scale, sinal, resultado);
}

HRESULT VarDecDiv(const DECIMAL* esquerda, const DECIMAL* direita, DECIMAL* resultado) {
    const Grande divisor = Magnitude(*direita);
    if (divisor.Zero()) return DISP_E_DIVBYZERO;
    // The scale that the plain quotient of the two magnitudes would have; it is negative when the
    // divisor has more decimal places.
    const int natural = esquerda->scale - direita->scale;
    const int minima = std::max(natural, 0);

    // The quotient at the largest scale; lower scales are this one with
    // digits dropped, so the remainder only decides ties and stickiness.
    Grande dividendo = Magnitude(*esquerda);
    // The exponent lies between 0 and 56 for scales of 0..28, so the dividend stays well inside
    // 384 bits.
    MultiplicaPot10(dividendo, DEC_MAX_SCALE - natural);
    Grande q28, resto;
    Divide(dividendo, divisor, q28, resto);
    const bool inexato = !resto.Zero();

    // The platform keeps as many digits as fit in 96 bits.
    for (int escala = DEC_MAX_SCALE; escala >= minima; --escala) {
        Grande q = q28;
        // Handled apart because DivideArredondando returns at once when there is nothing to drop,
        // and would ignore the remainder.
        if (escala == DEC_MAX_SCALE) {
            // Nothing of q28 is dropped: the remainder decides, halves to even.
            Grande dobro = resto;
            dobro.DeslocaUm();
            const int c = Compara(dobro, divisor);
            if (c > 0 || (c == 0 && (q.w[0] & 1))) q.SomaUm();
        } else {
            DivideArredondando(q, DEC_MAX_SCALE - escala, inexato);
        }
        if (!q.Cabe96()) continue;
        // Then drops the trailing zeros it may have added.
        while (escala > 0) {
            // Tries the division on a copy so that q is intact when the last digit is not zero. A
            // zero quotient passes each time and ends at scale 0.
            Grande t = q;
            if (t.DividePequeno(10) != 0) break;
            q = t;
            --escala;
        }
        *resultado = Monta(q, escala, (esquerda->sign ^ direita->sign) & DECIMAL_NEG);
        return S_OK;
    }
    // Reached only with a negative natural. Otherwise the quotient at scale natural is no larger
    // than the left magnitude, which fits. (2^96-1) / 0.1 gets here because even scale 0 needs ten
    // times the maximum.
    return DISP_E_OVERFLOW;
}

HRESULT VarDecRound(const DECIMAL* valor, int casas, DECIMAL* resultado) {
    if (casas < 0) return E_INVALIDARG;
    // A value with no more than casas decimals is copied as it is, never padded: 1.5 to two places
    // stays 1.5.
    if (valor->scale <= casas) {
        *resultado = *valor;
        return S_OK;
    }
    Grande m = Magnitude(*valor);
    DivideArredondando(m, valor->scale - casas, false);
    *resultado = Monta(m, casas, valor->sign & DECIMAL_NEG);
    return S_OK;
}

HRESULT VarDecFix(const DECIMAL* valor, DECIMAL* resultado) {
    // Keeps the sign even when nothing is left, as the platform does.
    Grande m = Magnitude(*valor);
    // The remainders are discarded, which truncates the magnitude and so moves negatives toward
    // zero as well.
    for (int n = valor->scale; n > 0; n -= 9) m.DividePequeno(kPot10[std::min(n, 9)]);
    *resultado = Monta(m, 0, valor->sign & DECIMAL_NEG);
    return S_OK;
}

HRESULT VarDecFromCy(CY valor, DECIMAL* resultado) {
    const bool negativo = valor.int64 < 0;
    // Negates in unsigned arithmetic, because INT64_MIN has no positive int64_t counterpart; it
    // becomes 2^63 here.
    const uint64_t magnitude =
        negativo ? 0 - static_cast<uint64_t>(valor.int64) : static_cast<uint64_t>(valor.int64);
    *resultado = DecimalDe(magnitude, 4, negativo);
    return S_OK;
}

HRESULT VarCyFromDec(const DECIMAL* valor, CY* resultado) {
    // CY counts ten-thousandths, so the magnitude is brought to scale 4 first, up or down.
    Grande m = Magnitude(*valor);
    if (valor->scale > 4)
        DivideArredondando(m, valor->scale - 4, false);
    else
        MultiplicaPot10(m, 4 - valor->scale);
    if (!m.Cabe96()) return DISP_E_OVERFLOW;
    const u128 v = m.Baixo128();
    const bool negativo = (valor->sign & DECIMAL_NEG) != 0;
    // The negative side reaches one unit further: 2^63 is accepted with a minus sign and refused
    // without.
    const u128 limite = static_cast<u128>(INT64_MAX) + (negativo ? 1 : 0);
    if (v > limite) return DISP_E_OVERFLOW;
    resultado->int64 =
        negativo ? static_cast<int64_t>(0 - static_cast<uint64_t>(v)) : static_cast<int64_t>(v);
    return S_OK;
}

HRESULT VarDecFromI2(int16_t valor, DECIMAL* resultado) {
    *resultado = DecimalDe(static_cast<u128>(std::abs(static_cast<int>(valor))), 0, valor < 0);
    return S_OK;
}

HRESULT VarDecFromR8(double valor, DECIMAL* resultado) {
    // A double carries 15 significant decimal digits; the rest is noise the
    // platform keeps out of the DECIMAL.
    if (!std::isfinite(valor)) return DISP_E_OVERFLOW;
    if (valor == 0.0) {
        *resultado = DECIMAL{};
        return S_OK;
    }
    char texto[40];
    // One digit before the point and 14 after it make the 15 significant digits, already rounded
    // by snprintf.
    std::snprintf(texto, sizeof texto, "%.14e", std::fabs(valor));
    // d.dddddddddddddde[+-]xx
    u128 digitos = 0;
    for (const char* p = texto; *p != 'e'; ++p)
        if (*p != '.') digitos = digitos * 10 + static_cast<unsigned>(*p - '0');
    const int expoente = std::atoi(std::strchr(texto, 'e') + 1);
    // digitos is the value times 10^(14 - expoente). 0.1 gives 100000000000000 at scale 15, which
    // the loop below reduces to 1 at scale 1.
    int escala = 14 - expoente;
    Grande m = Grande::De(digitos);
    if (escala < 0) {
        // A huge exponent can wrap past 384 bits, yet the size check still catches it. The product
        // has at least -escala trailing zero bits and too few to vanish, so once wrapping is
        // possible (-escala above 96) some bit above the 96th stays set.
        MultiplicaPot10(m, -escala);
        escala = 0;
        if (!m.Cabe96()) return DISP_E_OVERFLOW;
    } else if (escala > DEC_MAX_SCALE) {
        DivideArredondando(m, escala - DEC_MAX_SCALE, false);
        escala = DEC_MAX_SCALE;
    }
    while (escala > 0) {
        Grande t = m;
        if (t.DividePequeno(10) != 0) break;
        m = t;
        --escala;
    }
    // A tiny value may have been rounded away altogether; it then loses its sign, so no negative
    // zero comes from a double.
    const bool zero = m.Zero();
    *resultado = Monta(m, zero ? 0 : escala, (!zero && valor < 0) ? DECIMAL_NEG : 0);
    return S_OK;
}

HRESULT VarR8FromDec(const DECIMAL* valor, double* resultado) {
    static const double kPot10Double[29] = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
        1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};
    // 18446744073709551616.0 is 2^64, the weight of Hi32. The scale is capped so that the index
    // stays inside the table.
    const double magnitude = (static_cast<double>(valor->Lo64) +
                              static_cast<double>(valor->Hi32) * 18446744073709551616.0) /
                             kPot10Double[std::min<int>(valor->scale, DEC_MAX_SCALE)];
    *resultado = (valor->sign & DECIMAL_NEG) ? -magnitude : magnitude;
    return S_OK;
}
