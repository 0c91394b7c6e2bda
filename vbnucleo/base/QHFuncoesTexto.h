#pragma once
// Small text helpers: the CRC-32 variant of the data-file conversion, the
// 48-column lines of the management reports the fiscal printer prints (each
// ending in CR LF), and the digit, accent and word filters. Texts are
// Windows-1252 bytes.

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

// Reflected CRC-32 (0xEDB88320) started at 0 and never inverted; not zlib's.
uint32_t CalculaCRC32(int32_t tamanho, const void* bytes);

// printf into a string; outside text must be an argument, never the format.
std::string FormataTexto(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string FormataTextoV(const char* formato, va_list argumentos)
    __attribute__((format(printf, 1, 0)));

std::string GetQuebraLinha();
std::string MontaLinhaSeparadora();
std::string CentralizaTexto48(const std::string& texto, char preenchimento);
std::string QuebraTextoEmLinhas(const std::string& texto);
// Appends the header entries of a report; the period line appears only when
// both dates (yyyymmdd) are set.
void AdicionaCabecalhoRelatorio(std::vector<std::string>& lista, const std::string& titulo,
                                uint32_t dataInicial, uint32_t dataFinal);

std::string SomenteDigitos(const std::string& texto);
std::string SomenteDigitosTexto(const char* texto);
std::string RemoveAcentos(const char* texto);
// True when every blank-separated word of the filter occurs in the text,
// ignoring case; an empty filter matches everything.
bool VerificaFiltroTexto(const std::string& texto, const std::string& filtro);
