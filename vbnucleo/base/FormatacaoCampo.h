#pragma once
// The fixed-width fields of generated files: text, numbers, amounts, dates
// and times, aligned, zero-filled or bare. The buffer forms write into the
// caller's buffer (width + 1 bytes at least; the date and time forms need
// 11), always end it with a zero at position width, and return it.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

// Padded: left- or right-aligned, blank-filled to largura; not padded: the
// text trimmed at both ends. Cut at largura.
char* FormataCampoAlfanumerico(const std::string& texto, bool alinhaEsquerda, bool preenche,
                               char* buffer, int largura);
// The text without ".", "/" and "-"; zero-filled on the left to largura or
// bare. Cut at largura.
char* FormataCampoTexto(char* buffer, int largura, const std::string& texto, bool zeros);
char* FormataCampoInteiro(char* buffer, int largura, int64_t numero, bool zeros);

// Dates (yyyymmdd) and times (hhmmss); not cut.
char* FormataCampoData(uint32_t data, const std::string& separador, char* buffer);   // dd mm yyyy
char* FormataCampoData6(uint32_t data, const std::string& separador, char* buffer);  // dd mm yy
char* FormataCampoData6Invertida(uint32_t data, const std::string& separador,
                                 char* buffer);  // yy mm dd
char* FormataCampoDataAAAAMMDD(uint32_t data, const std::string& separador, char* buffer);
char* FormataCampoHoraMinuto(uint32_t hora, char* buffer, const std::string& separador);
char* FormataCampoHoraCompleta(uint32_t hora, const std::string& separador, char* buffer);

// An amount with casas decimals, without thousands separators or sign;
// with decimaisImplicitos also without ",". Zero-filled to largura, or bare
// (implied decimals then lose their leading zeros). Cut at largura.
char* FormataCampoValor(bool decimaisImplicitos, int casas, CURRENCY valor, char* buffer,
                        int largura, bool zeros);

// String forms (widths up to 259).
std::string MontaCampoTexto(const std::string& texto, int largura);
std::string FormataNumero64(int largura, int64_t numero, bool zeros);
std::string MontaCampoData(uint32_t data);  // ddmmyyyy
std::string MontaCampoHora(uint32_t hora);  // hhmmss
std::string MontaCampoValor(int casas, int largura, CURRENCY valor);
// Two decimals, digits only.
std::string FormataValorSemPontuacao(CURRENCY valor);
// Without leading "0"s; "0" when nothing is left.
std::string RemoveZerosEsquerda(const std::string& texto);
