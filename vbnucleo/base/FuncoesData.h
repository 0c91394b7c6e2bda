#pragma once
// Free helpers of dates: the ERP's 16-bit compact day and month numbers
// (read in the sliding window of JanelaDatas, for today's date by the clock
// seam) and the seconds of a local date-time. Dates elsewhere are the
// integer yyyymmdd, times hhmmss.

#include <cstdint>
#include <string>

// Compact day of a date. ano is a four-digit year, or a two-digit one that
// takes its century from the window; all three 0 give 0. A day past the
// month's end becomes its last day (29 February of a common year the 28th).
// Throws COleException: E_INVALIDARG for a month outside 1..12,
// DISP_E_OVERFLOW for a date the window cannot hold.
uint16_t CalculaDataCompacta(int ano, int dia, int mes);

// Day, month and four-digit year of a compact day; 0 gives 0, 0, 0. The
// exact inverse of CalculaDataCompacta over the window.
void DecompoeDataCompacta(uint16_t numero, int& dia, int& mes, int& ano);

// Month and four-digit year of a compact month; 0 gives 0, 0. Throws
// COleException(DISP_E_OVERFLOW) for a number outside the window.
void DecompoeMesCompacto(uint16_t numero, int& mes, int& ano);

// ddmmyyyy; a two-digit year takes its century from the window; all three 0
// give "00000000".
std::string FormataDataCompacta(int dia, int mes, int ano);
// mm/yyyy; a two-digit year takes its century from the window.
std::string FormataMesCompacto(int mes, int ano);

// "0" followed by the text.
std::string InsereZeroEsquerda(const std::string& texto);

// Seconds since 1970 of a local date-time, read as standard time. Throws
// COleException: E_FAIL for a year below 1900, a month not 1..12, a day not
// 1..31, an hour above 23 or a minute or second above 59; E_INVALIDARG when
// the calendar cannot convert it.
int64_t ConverteDataHoraTime64(int ano, int mes, int dia, int hora, int minuto, int segundo);
