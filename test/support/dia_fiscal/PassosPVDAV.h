#pragma once
// The fixture day's pre-sale documents stored through the server as the
// DAV programs store them: a DAV and a service order (DAV-OS) whose items
// were changed after they were typed, the order with the serviced
// product's data; the DAV changed again once stored (its change log); a
// car's service order replaced by a new one when a service is added; the
// DAV printed as a PDF by the ERP, as the DAV program's "Imprimir PDF" asks
// for it (its situation becomes "PDF"). The others stay pending.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_pvdav {

bool DAVItensAlterados(Dia& dia, std::string* erro);
bool DAVOS(Dia& dia, std::string* erro);
bool DAVAlteradoGravado(Dia& dia, std::string* erro);
bool DAVOSCarroSubstituido(Dia& dia, std::string* erro);
bool DAVImpressoPDF(Dia& dia, std::string* erro);

}  // namespace passos_pvdav
