/*
 * Converts both ways through the C library's tm, using the process's time zone. The two directions
 * differ on purpose in summer: one ignores daylight saving, the other applies it.
 */
#include "plataforma/HoraLocal.h"

#include <cerrno>
#include <ctime>

namespace horalocal {

bool SegundosHoraPadrao(const DataHora& data, int64_t* segundos) {
    tm t{};
    t.tm_year = data.ano - 1900;
    t.tm_mon = data.mes - 1;
    t.tm_mday = data.dia;
    t.tm_hour = data.hora;
    t.tm_min = data.minuto;
    t.tm_sec = data.segundo;
    // Zero makes mktime take the hour as standard time even on a summer date.
    t.tm_isdst = 0;
    // -1 is also one second before the epoch; only errno tells a failure.
    errno = 0;
    const time_t r = mktime(&t);
    if (r == static_cast<time_t>(-1) && errno != 0) return false;
    *segundos = static_cast<int64_t>(r);
    return true;
}

bool DataHoraLocal(int64_t segundos, DataHora* data) {
    const time_t s = static_cast<time_t>(segundos);
    tm t{};
    // Fails when the year does not fit tm_year, and *data is then left as it was.
    if (!localtime_r(&s, &t)) return false;
    *data = DataHora{};
    data->ano = t.tm_year + 1900;
    data->mes = t.tm_mon + 1;
    data->dia = t.tm_mday;
    data->hora = t.tm_hour;
    data->minuto = t.tm_min;
    data->segundo = t.tm_sec;
    data->diaSemana = t.tm_wday;
    return true;
}

}  // namespace horalocal
