#pragma once
// The fixture day's settings written through the server as the supervisor
// writes them in the server program's screens: discount limits per user,
// export definitions with fields and categories, keyboard shortcuts.

#include <string>

#include "test/support/dia_fiscal/Dia.h"

namespace passos_mestre {

bool LimitesDesconto(Dia& dia, std::string* erro);
bool Exportacoes(Dia& dia, std::string* erro);
bool Atalhos(Dia& dia, std::string* erro);

}  // namespace passos_mestre
