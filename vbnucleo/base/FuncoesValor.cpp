/*
 * Calculates with money, reads it from text and writes it as text. A CURRENCY holds
 * ten-thousandths in int64, so ConverteTextoParaValor builds that integer digit by digit, and the
 * money formatters split the digits of FormataValorDigitos before the last four and then put the
 * sign back. The DECIMAL helpers hand a zeroed result to the platform routines; truncation is
 * composed of multiplying, cutting and dividing.
 */
#include "vbnucleo/base/FuncoesValor.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// c starts at zero and the status is ignored, so a double that does not fit gives 0.
CURRENCY DeDouble(double valor) {
    CURRENCY c{};
    VarCyFromR8(valor, &c);
    return c;
}

std::string SemBrancos(std::string_view texto) {
    const char* brancos = " \t\r\n";
    const size_t inicio = texto.find_first_not_of(brancos);
    // Without this, substr would throw for a text that is empty or all blanks.
    if (inicio == std::string_view::npos) return {};
    const size_t fim = texto.find_last_not_of(brancos);
    return std::string(texto.substr(inicio, fim - inicio + 1));
}

// Splits the digits of FormataValorDigitos into integer part and the four
// decimals.
void Separa(CURRENCY valor, std::string& inteiro, std::string& decimais) {
    // At least five digits come back, so inteiro is never empty: -5000 gives "05000", split into
    // "0" and "5000". The sign is lost here and the callers add it again.
    const std::string digitos = FormataValorDigitos(valor);
    inteiro = digitos.substr(0, digitos.size() - 4);
    decimais = digitos.substr(digitos.size() - 4);
}

std::string ComMilhar(const std::string& inteiro) {
    std::string r;
    for (size_t k = 0; k < inteiro.size(); ++k) {
        // A dot goes where the digits still to come are a multiple of three: "1234567" gets one
        // before the 2 and one before the 5. k > 0 keeps "123456" from starting with a dot.
        if (k > 0 && (inteiro.size() - k) % 3 == 0) r += '.';
        r += inteiro[k];
    }
    return r;
}

std::string DecimaisVariaveis(CURRENCY valor, bool milhar) {
    std::string inteiro, decimais;
    Separa(valor, inteiro, decimais);
    while (decimais.size() > 2 && decimais.back() == '0') decimais.pop_back();
    std::string r = (milhar ? ComMilhar(inteiro) : inteiro) + "," + decimais;
    return valor.int64 < 0 ? "-" + r : r;
}

}  // namespace

CURRENCY MultiplicaValor(CURRENCY esquerda, CURRENCY direita) {
    CURRENCY r{};
    VarCyMul(esquerda, direita, &r);
    return r;
}

CURRENCY DivideValorPorDouble(CURRENCY valor, double divisor) {
    double d = 0;
    VarR8FromCy(valor, &d);
    return DeDouble(d / divisor);
}

bool ValorIgual(CURRENCY valor, double comparado) {
    // Both sides are compared as integers of ten-thousandths, so the binary inexactness of 1.2345
    // does not matter.
    return valor.int64 == DeDouble(comparado).int64;
}

bool ValorMaior(CURRENCY valor, double comparado) {
    return valor.int64 > DeDouble(comparado).int64;
}

bool ValorMaiorIgual(CURRENCY valor, double comparado) {
    return valor.int64 >= DeDouble(comparado).int64;
}

HRESULT ConverteValorParaLong(CURRENCY valor, int32_t& resultado) {
    return VarI4FromCy(valor, &resultado);
}

HRESULT ConverteValorParaUShort(CURRENCY valor, uint16_t& resultado) {
    return VarUI2FromCy(valor, &resultado);
}

CURRENCY ConverteTextoParaValor(std::string_view texto) {
    std::string s(texto);
    const size_t menos = s.find('-');
    const bool negativo = menos != std::string::npos;
    // Removed before trimming, so that the blank in "1,5 -" ends up at the edge and goes too; a
    // further "-" falls out with the non-digits.
    if (negativo) s.erase(menos, 1);
    // Blanks around the number are not decimal places: "10,00 " is ten.
    s = SemBrancos(SemBrancos(s).substr(0, 25));

    size_t separador = s.rfind(',');
    if (separador == std::string::npos) separador = s.find('.');
    // Counts every character after the separator, not just digits: "1,abcdef" has six, two beyond
    // the fourth, so the single digit is cut and the result is 0.
    const size_t decimais = separador == std::string::npos ? 0 : s.size() - separador - 1;

    std::string digitos;
    for (char c : s)
        if (c >= '0' && c <= '9') digitos += c;
    // Scales to four decimals: "12,5" has one, so three zeros make 125000; "1,23456" has five, so
    // "123456" loses its last digit.
    if (decimais < 4) {
        digitos.append(4 - decimais, '0');
    } else {
        const size_t excesso = decimais - 4;  // cut, not rounded
        // The comparison keeps the unsigned subtraction from wrapping when there are fewer digits
        // than places to cut.
        digitos.resize(excesso >= digitos.size() ? 0 : digitos.size() - excesso);
    }

    // Read as the C library's 64-bit atoi does: past the range, the limit.
    uint64_t v = 0;
    for (char c : digitos) {
        const unsigned d = static_cast<unsigned>(c - '0');
        // Tells whether v * 10 + d would pass INT64_MAX, without computing it.
        if (v > (static_cast<uint64_t>(INT64_MAX) - d) / 10) {
            v = INT64_MAX;
            break;
        }
        v = v * 10 + d;
    }
    CURRENCY r{};
    // v is at most INT64_MAX, so the negation cannot overflow; INT64_MIN is never produced.
    r.int64 = negativo ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    return r;
}

void ConverteTextoParaValor(std::string_view texto, CURRENCY& resultado) {
    resultado = ConverteTextoParaValor(texto);
}

void ConverteTextoParaULong(std::string_view texto, uint32_t& resultado) {
    VarUI4FromCy(ConverteTextoParaValor(texto), &resultado);
}

char* FormataValorDigitos(char* buffer, CURRENCY valor) {
    // Negated as unsigned, since the magnitude of INT64_MIN does not fit int64_t.
    const uint64_t magnitude = valor.int64 < 0 ? 0 - static_cast<uint64_t>(valor.int64)
                                               : static_cast<uint64_t>(valor.int64);
    std::snprintf(buffer, 21, "%05llu", static_cast<unsigned long long>(magnitude));
    return buffer;
}

std::string FormataValorDigitos(CURRENCY valor) {
    char buffer[21];
    return FormataValorDigitos(buffer, valor);
}

std::string FormataValorDecimaisVariaveis(CURRENCY valor) {
    return DecimaisVariaveis(valor, false);
}

std::string FormataValorMilharDecimaisVariaveis(CURRENCY valor) {
    return DecimaisVariaveis(valor, true);
}

std::string FormataValorCasas(int casas, CURRENCY valor) {
    std::string inteiro, decimais;
    Separa(valor, inteiro, decimais);
    std::string r = ComMilhar(inteiro);
    // The added zeros serve casas above four: 12345678 with 6 gives "1.234,567800".
    if (casas > 0) r += "," + (decimais + "0000").substr(0, static_cast<size_t>(casas));
    return valor.int64 < 0 ? "-" + r : r;
}

std::string FormataNumeroZeros(int largura, int32_t valor, bool preenche) {
    std::string r = std::to_string(valor);
    // largura is a minimum, so a longer number stays whole; the size test also keeps the
    // subtraction below from wrapping.
    if (preenche && largura > 0 && r.size() < static_cast<size_t>(largura))
        r.insert(0, static_cast<size_t>(largura) - r.size(), '0');
    return r;
}

std::string ConverteByteParaTexto(uint8_t valor) { return std::to_string(valor); }

void ZeraDecimal(DECIMAL& valor) { std::memset(&valor, 0, sizeof valor); }

DECIMAL SomaDecimal(const DECIMAL& esquerda, const DECIMAL& direita) {
    DECIMAL r{};
    VarDecAdd(&esquerda, &direita, &r);
    return r;
}

DECIMAL SubtraiDecimal(const DECIMAL& esquerda, const DECIMAL& direita) {
    DECIMAL r{};
    VarDecSub(&esquerda, &direita, &r);
    return r;
}

DECIMAL MultiplicaDecimal(const DECIMAL& esquerda, const DECIMAL& direita) {
    DECIMAL r{};
    VarDecMul(&esquerda, &direita, &r);
    return r;
}

DECIMAL DivideDecimal(const DECIMAL& esquerda, const DECIMAL& direita) {
    DECIMAL r{};
    VarDecDiv(&esquerda, &direita, &r);
    return r;
}

DECIMAL PotenciaDecimal(const DECIMAL& base, const DECIMAL& expoente) {
    double b = 0, e = 0;
    VarR8FromDec(&base, &b);
    VarR8FromDec(&expoente, &e);
    DECIMAL r{};
    VarDecFromR8(std::pow(b, e), &r);
    return r;
}

DECIMAL ArredondaDecimal(const DECIMAL& valor) {
    DECIMAL r{};
    VarDecRound(&valor, 2, &r);
    return r;
}

// For -2.999 the steps give -299.9, -299 and -2.99: VarDecFix drops the fraction, so negative
// values move toward zero too.
DECIMAL TruncaDecimal(const DECIMAL& valor) {
    const DECIMAL cem = DecimalDe(100, 0);
    DECIMAL r = MultiplicaDecimal(valor, cem);
    DECIMAL inteiro{};
    VarDecFix(&r, &inteiro);
    return DivideDecimal(inteiro, cem);
}

// The product with 10^14 must fit a DECIMAL, about 7.9e28, so the magnitude of valor must stay
// below about 7.9e14; a failed product gives 0.
DECIMAL& TruncaDecimal14Casas(DECIMAL& valor) {
    const DECIMAL fator = DecimalDe(static_cast<unsigned __int128>(100000000000000ULL), 0);
    DECIMAL r = MultiplicaDecimal(valor, fator);
    DECIMAL inteiro{};
    VarDecFix(&r, &inteiro);
    valor = DivideDecimal(inteiro, fator);
    return valor;
}

// Forwards to the plain form, as the operand functions below do, so a change there reaches both.
DECIMAL SomaDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita) {
    return SomaDecimal(esquerda, direita);
}

DECIMAL SubtraiDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita) {
    return SubtraiDecimal(esquerda, direita);
}

DECIMAL MultiplicaDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita) {
    return MultiplicaDecimal(esquerda, direita);
}

DECIMAL DivideDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita) {
    return DivideDecimal(esquerda, direita);
}

DECIMAL ArredondaDecimalOperandos(const DECIMAL& valor) { return ArredondaDecimal(valor); }

DECIMAL TruncaDecimalOperandos(const DECIMAL& valor) { return TruncaDecimal(valor); }
