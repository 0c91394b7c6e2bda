/*
 * Decides whether a PIS or COFINS entry applies on a date, and defines the record's destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"

CQHDadosProdutoServicoPisCofins::~CQHDadosProdutoServicoPisCofins() = default;

bool CQHDadosProdutoServicoPisCofins::EstaVigente(uint32_t data) const {
    const uint32_t fim = GetDataFinalVigencia();
    // Dates as yyyymmdd integers sort chronologically, so plain comparisons suffice; both end days
    // count.
    return GetDataInicioVigencia() <= data && (fim == 0 || fim >= data);
}
