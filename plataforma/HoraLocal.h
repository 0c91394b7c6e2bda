#pragma once
// Conversions between local calendar time and seconds since the epoch, in
// the machine's time zone.

#include <cstdint>

#include "plataforma/Relogio.h"

namespace horalocal {

// Seconds since the epoch of a local date and time read as standard time
// (no daylight saving), so differences never gain or lose an hour. Fields out
// of range carry over as mktime does; milliseconds and weekday are ignored.
// False when the result cannot be represented.
bool SegundosHoraPadrao(const DataHora& data, int64_t* segundos);
// The local date and time (daylight saving applied) of seconds since the
// epoch; false when they cannot be represented.
bool DataHoraLocal(int64_t segundos, DataHora* data);

}  // namespace horalocal
