#pragma once
// Facts about the running process: its executable and its user.

#include <cstdint>
#include <string>

namespace processo {

// The absolute path of the running executable; empty when it cannot be told.
std::string CaminhoExecutavel();
// The real user id of the process.
uint32_t IdUsuario();

}  // namespace processo
