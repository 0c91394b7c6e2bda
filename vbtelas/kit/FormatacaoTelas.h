#pragma once
// Formatting of the user-interface library: an amount in Portuguese words,
// thousands grouping of a typed number, short code-to-text tables, the
// fixed-width fields of printer texts, and small number and date
// conversions. The foundation's formatters are used as they are.

#include <cstdint>
#include <optional>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHDataEx.h"

// The amount in words, first letter upper-cased ("Um mil e um reais").
// Decimals past the second are cut (the words name reais and centavos).
std::string GetValorExtenso(CURRENCY valor);
// A number text of digits and "," with exactly two decimals (a single one
// is completed with "0"), at most 18 integer digits, perhaps after a "-";
// nothing for any other text.
std::optional<std::string> EscreveValorExtenso(const std::string& numero);

// "1234567,5" gives "1.234.567,5" (see the source for the rules).
std::string FormataNumeroMilhar(const std::string& numero);

// Code-to-text tables; an unknown code gives an empty text.
std::string GetNomeTipoPVDAV(int tipo);
std::string GetNomeParcela(int parcela);
std::string GetNomeTipoImposto(int tipo);
std::string GetNomeSimNao(int valor);
std::string GetNomeTipoEquipamentoEmissor(int tipo);
std::string GetNomePerfil(int perfil);
std::string GetNomeTipoMensagem(int tipo);

// True for the fixed serials of printer emulators, without regard to case.
bool EhNumeroSerieEmulador(const std::string& serie);

// Printer text fields, each cut at the width.
// ".", "/" and "-" removed; zero-filled on the left when asked.
std::string MontaCampoNumerico(const std::string& texto, int largura, bool zeros);
// Always zero-filled.
std::string FormataNumero64(int largura, int64_t numero);
// ddmmyy of a yyyymmdd date.
std::string MontaCampoData6(uint32_t data);
// Two decimals without "." and "-"; with semVirgula also without "," and
// leading zeros ("0" when nothing is left). Never zero-filled.
std::string MontaCampoValor(int largura, bool semVirgula, CURRENCY valor);

// a / b through doubles, back to CURRENCY (VarCyFromR8: halves to even).
// Division by 0 or a quotient outside CURRENCY gives 0; the form with a
// result tells the caller, which must not take 0 for a quantity.
CURRENCY DivideValor(CURRENCY a, CURRENCY b);
bool DivideValor(CURRENCY a, CURRENCY b, CURRENCY& resultado);
// ConverteTextoParaValor, then VarUI2FromCy (halves to even); a value that
// does not fit gives 0, or false in the form with a result.
uint16_t ConverteTextoParaUShort(const std::string& texto);
bool ConverteTextoParaUShort(const std::string& texto, uint16_t& resultado);
// "," inserted before the last `casas` characters, then ConverteTextoParaValor.
CURRENCY ConverteTextoCasasParaValor(const std::string& digitos, int casas);
// Removes in place every character that is neither a digit nor ",".
std::string& SomenteDigitosVirgula(std::string& texto);
// 0-15 for a hexadecimal digit, -1 otherwise.
int ValorDigitoHexa(char c);
// Whole days between two dates (with or without their times); 0 when either
// date is empty.
uint64_t GetDiferencaDias(const CQHDataEx& a, const CQHDataEx& b, bool horas);
// Today (the clock seam's local date) as yyyymmdd.
uint32_t GetDataAtualComoNumero();
// "mm/yy".
std::string FormataMesAnoCurto(int mes, int ano);
