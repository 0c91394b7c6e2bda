#pragma once
// SessaoLancador: a new session of this process's company and user on the
// server program, for one program the launcher starts. The process's own
// session asks for it (only a live session may); the token goes to the
// child alone and is never logged nor shown.

#include <cstdint>
#include <string>

namespace sessaolancador {

// 0 with *token and *numero filled; else the server's or the transport's
// status (no session of this process: the channel refuses it).
long Pede(std::string* token, int32_t* numero);

}  // namespace sessaolancador
