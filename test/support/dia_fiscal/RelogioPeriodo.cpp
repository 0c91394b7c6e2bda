/*
 * Turns a yyyymmdd date and an hhmmss hour into UTC epoch seconds once, in the constructor, then
 * derives each reading by adding the ticks elapsed since; SomaDias goes through the same seconds
 * to step the calendar.
 */
#include "test/support/dia_fiscal/RelogioPeriodo.h"

#include <ctime>

namespace {

int64_t Segundos(uint32_t data, uint32_t hora) {
    tm t{};
    t.tm_year = static_cast<int>(data / 10000) - 1900;
    t.tm_mon = static_cast<int>(data / 100 % 100) - 1;
    t.tm_mday = static_cast<int>(data % 100);
    t.tm_hour = static_cast<int>(hora / 10000);
    t.tm_min = static_cast<int>(hora / 100 % 100);
    t.tm_sec = static_cast<int>(hora % 100);
    return static_cast<int64_t>(timegm(&t));
}

}  // namespace

RelogioPeriodo::RelogioPeriodo(Relogio& sistema, uint32_t data, uint32_t hora)
    : m_sistema(sistema), m_inicio(Segundos(data, hora)), m_ticks(sistema.Ticks()) {}

DataHora RelogioPeriodo::Agora() {
    // Unsigned subtraction stays right when the counter wraps: from 4294967000 to 704 it gives
    // 1000 ms, so one second is added.
    const uint32_t decorrido = m_sistema.Ticks() - m_ticks;
    const time_t s = static_cast<time_t>(m_inicio + decorrido / 1000);
    tm t{};
    gmtime_r(&s, &t);
    DataHora d;
    d.ano = t.tm_year + 1900;
    d.mes = t.tm_mon + 1;
    d.dia = t.tm_mday;
    d.hora = t.tm_hour;
    d.minuto = t.tm_min;
    d.segundo = t.tm_sec;
    d.milissegundo = static_cast<int>(decorrido % 1000);
    d.diaSemana = t.tm_wday;
    return d;
}

uint32_t RelogioPeriodo::SomaDias(uint32_t data, int dias) {
    // Noon plus whole 86400-second UTC days lands on noon: 20260131 and 1 give 20260201.
    const time_t s = static_cast<time_t>(Segundos(data, 120000) + int64_t{dias} * 86400);
    tm t{};
    gmtime_r(&s, &t);
    return static_cast<uint32_t>((t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday);
}
