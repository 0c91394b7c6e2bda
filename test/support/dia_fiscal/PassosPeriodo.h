#pragma once
// The fixture period's later days at the till, through the coupon engine on
// the software printer as on the first: the clock of each day (the printer's
// and the till's set to the next calendar date), and the second day's sales
// of a service with ISS, credit and debit cards of the two administrators
// and a surcharge shared among the items.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_periodo {

bool SegundoDia(Dia& dia, std::string* erro);
bool TerceiroDia(Dia& dia, std::string* erro);
bool VendaServicoCredito(Dia& dia, std::string* erro);
bool VendaDebito(Dia& dia, std::string* erro);
bool VendaAcrescimoItensDebito(Dia& dia, std::string* erro);

}  // namespace passos_periodo
