#pragma once
// Free helpers on money: CURRENCY arithmetic and comparison, DECIMAL
// arithmetic for interest and apportionment, number texts to money and the
// money texts of screens, reports and fiscal files ("," decimals, "."
// thousands, decimals truncated, never rounded).

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/Decimal.h"

// CURRENCY arithmetic and comparison.
CURRENCY MultiplicaValor(CURRENCY esquerda, CURRENCY direita);  // VarCyMul; 0 on overflow
// value / divisor through doubles, back to CURRENCY (0 when it does not fit).
CURRENCY DivideValorPorDouble(CURRENCY valor, double divisor);
// Compare with the double converted to CURRENCY (four decimals).
bool ValorIgual(CURRENCY valor, double comparado);
bool ValorMaior(CURRENCY valor, double comparado);
bool ValorMaiorIgual(CURRENCY valor, double comparado);

// Whole numbers, rounded half to even; the platform's status (S_OK or
// DISP_E_OVERFLOW, which leaves the output untouched).
HRESULT ConverteValorParaLong(CURRENCY valor, int32_t& resultado);
HRESULT ConverteValorParaUShort(CURRENCY valor, uint16_t& resultado);

// A number text to money: a "-" anywhere makes it negative; the last ","
// (without one, the first ".") marks the decimals; other non-digits are
// dropped; decimals past the fourth are cut. Blanks around the number are
// ignored. Only the first 25 characters count; digits beyond the 64-bit
// range give the largest amount of that sign.
CURRENCY ConverteTextoParaValor(std::string_view texto);
void ConverteTextoParaValor(std::string_view texto, CURRENCY& resultado);
// ConverteTextoParaValor then VarUI4FromCy; a value that does not fit
// leaves resultado untouched (not reported).
void ConverteTextoParaULong(std::string_view texto, uint32_t& resultado);

// The digits of |valor| with four implied decimals, at least five digits
// ("00000" for 0, "123456" for 12.3456). Returns buffer; it needs 21 bytes.
char* FormataValorDigitos(char* buffer, CURRENCY valor);
std::string FormataValorDigitos(CURRENCY valor);
// "1234,50", "0,125": 2 to 4 decimals (trailing zeros dropped beyond two).
std::string FormataValorDecimaisVariaveis(CURRENCY valor);
// As above with "." thousands: "1.234.567,1234".
std::string FormataValorMilharDecimaisVariaveis(CURRENCY valor);
// "." thousands, "," and exactly casas decimals, truncated ("-0,00" keeps
// the sign of a small negative value); casas <= 0 gives no ",".
std::string FormataValorCasas(int casas, CURRENCY valor);
// The value in decimal; with preenche, "0" in front up to largura characters.
std::string FormataNumeroZeros(int largura, int32_t valor, bool preenche);
std::string ConverteByteParaTexto(uint8_t valor);

// DECIMAL helpers: each starts from a zero result, ignores the platform's
// status and returns the result, so a failure (overflow, division by zero)
// gives 0.
void ZeraDecimal(DECIMAL& valor);
DECIMAL SomaDecimal(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL SubtraiDecimal(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL MultiplicaDecimal(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL DivideDecimal(const DECIMAL& esquerda, const DECIMAL& direita);
// Both through doubles and pow, back with VarDecFromR8.
DECIMAL PotenciaDecimal(const DECIMAL& base, const DECIMAL& expoente);
// VarDecRound to 2 places (halves to even).
DECIMAL ArredondaDecimal(const DECIMAL& valor);
// Toward zero to 2 places (x 100, VarDecFix, / 100).
DECIMAL TruncaDecimal(const DECIMAL& valor);
// Toward zero to 14 places, in place; returns valor.
DECIMAL& TruncaDecimal14Casas(DECIMAL& valor);

// The same operations in the operand form the payment-condition rules use.
DECIMAL SomaDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL SubtraiDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL MultiplicaDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL DivideDecimalOperandos(const DECIMAL& esquerda, const DECIMAL& direita);
DECIMAL ArredondaDecimalOperandos(const DECIMAL& valor);
DECIMAL TruncaDecimalOperandos(const DECIMAL& valor);
