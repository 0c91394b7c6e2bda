#pragma once
// The fixture period's records besides the till's days: manual-sale coupons
// stored through the server's facade as the manual-sale program stores them
// (the engine without a printer, then the facade's coupon write), the stock
// at the period's end and the ERP's invoices of the period.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_registros {

bool VendaManual(Dia& dia, std::string* erro);
bool VendaManualCancelada(Dia& dia, std::string* erro);
bool VendaManualTelaCupom(Dia& dia, std::string* erro);
bool VendaNotaAvulsa(Dia& dia, std::string* erro);
bool LeEstoqueFinal(Dia& dia, std::string* erro);
bool GravaEstoqueFinal(Dia& dia, std::string* erro);
bool NotasPeriodo(Dia& dia, std::string* erro);

}  // namespace passos_registros
