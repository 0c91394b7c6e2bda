#pragma once
// The COO-log viewer's search filter: cleared to zeros, then the two dates
// (yyyymmdd, 0 for an empty or invalid edit, passed unchanged even when the
// start is after the end) and the printer's serial, at most 30 characters.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHFiltrosMestre.h"

_REG_QH_FILTRO_LOG_COOPS MontaFiltroLogCOO(uint32_t dataInicial, uint32_t dataFinal,
                                           const std::string& numeroSerial);
