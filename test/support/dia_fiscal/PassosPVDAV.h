#pragma once
// The fixture day's pre-sale documents stored through the server as the
// DAV programs store them: a DAV and a service order (DAV-OS) whose items
// were changed after they were typed, the order with the serviced
// product's data. Both stay pending.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_pvdav {

bool DAVItensAlterados(Dia& dia, std::string* erro);
bool DAVOS(Dia& dia, std::string* erro);

}  // namespace passos_pvdav
