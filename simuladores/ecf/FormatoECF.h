#pragma once
// Text and number helpers of the emulated printer: the 48-column tape layout,
// money and date texts, day arithmetic on yyyymmdd numbers, and the escaped
// field lists of its state and detail-tape files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/TiposWin.h"

class FormatoECF {
public:
    static constexpr size_t kColunas = 48;
    static constexpr const char* kFimLinha = "\r\n";

    // "1.234,56" (grouped, comma before the decimals); negative with "-".
    static std::string Valor(CY valor, int casas = 2);
    // Plain digits with the decimals and no separators: 12,34 with 2 places
    // and width 13 gives "0000000001234".
    static std::string ValorDigitos(CY valor, int casas, size_t largura);
    static std::string Data(uint32_t aaaammdd);             // dd/mm/yyyy
    static std::string Hora(uint32_t hhmmss);               // hh:mm:ss
    static std::string Numero(uint64_t n, size_t largura);  // zero-padded

    // One tape line: left text, right text aligned to column 48. A pair too
    // long for one line takes two.
    static std::string Linha(std::string_view esquerda, std::string_view direita = {});
    static std::string Centro(std::string_view texto);
    static std::string Separador(char c = '-');
    // Any text as tape lines: split at line ends, each cut into 48-column
    // pieces; trailing blanks dropped.
    // Lines end at LF (a CR before it is dropped); inside a line every byte
    // Imprimivel refuses becomes a blank.
    static std::string Quebra(std::string_view texto);
    // The text with every control byte (below 0x20, 0x7F) and every byte
    // that Windows-1252 leaves undefined replaced by a blank, so no input
    // can start a line of its own on the tape.
    static std::string Imprimivel(std::string_view texto);

    // Bounded copy of a fixed-width text field (stops at a zero byte).
    // The text of a record field, made Imprimivel.
    static std::string Campo(const char* campo, size_t largura);
    static void Copia(char* campo, size_t largura, std::string_view texto);

    // Rounding of quantity x price to cents: truncated ('T') or rounded
    // half away from zero ('A').
    static CY Multiplica(CY quantidade, CY unitario, char modo);
    // Part a that b is of c, in cents, truncated; the rest is the caller's.
    static CY Proporcao(CY a, CY b, CY c);

    // Day arithmetic on yyyymmdd: days since 1970-01-01 and back.
    static int64_t Dias(uint32_t aaaammdd);
    static uint32_t DeDias(int64_t dias);
    static bool DataValida(uint32_t aaaammdd);

    // Field lists: each field escaped ('%', ';', CR, LF, '=') and joined by ';'.
    static std::string Junta(const std::vector<std::string>& campos);
    static std::vector<std::string> Separa(std::string_view texto);
    static std::string Hex(const void* dados, size_t n);
    static bool DeHex(std::string_view texto, void* dados, size_t n);

    static int64_t Inteiro(const std::string& texto, int64_t padrao = 0);
    static std::string Maiusculas(std::string_view texto);
    static bool IguaisSemCaixa(std::string_view a, std::string_view b);
    // [A-Za-z0-9_-]{1,limite}: the names that may become part of a path.
    static bool NomeSeguro(std::string_view nome, size_t limite);
};
