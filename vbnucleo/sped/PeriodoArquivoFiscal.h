#pragma once
// The period checks every fiscal file shares, so that the dialogs, the
// command-line programs and the generators refuse the same periods with the
// same message. Dates are yyyymmdd, 0 for an empty one.

#include <cstdint>

constexpr uint32_t kMensagemDataInvalida = 109;     // no date of the calendar
constexpr uint32_t kMensagemDatasInvertidas = 148;  // final date before the initial one
constexpr uint32_t kMensagemPeriodoMensal = 961;    // a monthly file over two months

// 109 when a date that is not empty is no day of the calendar (years 1900
// to 9999), 148 when the final date is before the initial one; 0 otherwise.
uint32_t RecusaDatasPeriodo(uint32_t inicio, uint32_t fim);
// 961 when both dates are set and do not fall in one calendar month (the
// EFD and the Convenio 57/95 file are made month by month); 0 otherwise.
uint32_t RecusaPeriodoMensal(uint32_t inicio, uint32_t fim);
