#pragma once
// The field encoders of the "|"-separated tax-authority files (LFPD, SEF II):
// each appends one field and its closing "|" to a line that starts with "|".
// Text never carries the file's framing: every text goes through the fiscal
// text routine (CTextoFiscal) with "|" as the separator.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

class CCampoSped {
public:
    // The text as a field of a "|" file (CTextoFiscal): printable
    // Windows-1252, "|", CR, LF and every other control byte a blank.
    static std::string SemQuebras(std::string texto);
    // Every ".", "/" and "-" removed.
    static std::string SemSeparadores(const std::string& texto);

    // With somenteDigitos only "0" to "9" kept; with a width the first
    // `largura` characters. Not trimmed or padded.
    static void Campo(std::string& linha, const std::string& valor, int largura = 0,
                      bool somenteDigitos = false);
    // 0 without `obrigatorio` is an empty field. Width 0: the low 32 bits as a
    // signed decimal; otherwise zero-filled (or not) and cut to the width.
    static void Numero(std::string& linha, int64_t valor, int largura, bool zeros,
                       bool obrigatorio);
    // yyyymmdd as ddmmyyyy.
    static void Data(std::string& linha, uint32_t data);
    // A CNPJ (14) or CPF (11): trimmed, ".", "/" and "-" removed; any other
    // length writes `invalido` instead.
    static void Documento(std::string& linha, const std::string& valor, std::size_t digitos,
                          const std::string& invalido);
    // Decimal comma, no thousands separator, `casas` decimals cut (never
    // rounded), a leading "-" for a negative value.
    static void Valor(std::string& linha, CURRENCY valor, int casas);
    static std::string FormataValor(CURRENCY valor, int casas);
};
