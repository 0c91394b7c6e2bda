#pragma once
// The fixture day's steps around the sales: the demo site's keys, the
// server program on loopback and what goes through it (master records,
// pending pre-sale and DAV), the till's login and local base, the upload of
// the day, and the server's stop.

#include <functional>
#include <string>

#include "test/support/dia_fiscal/Dia.h"

class CQHBufferDados;

namespace passos_servidor {

// Runs passo on a facade of the server logged in as the demo supervisor.
bool ComSupervisor(Dia& dia, const std::function<bool(CQHBufferDados&)>& passo, std::string* erro);

bool ChavesDemo(Dia& dia, std::string* erro);
bool IniciaServidor(Dia& dia, std::string* erro);
bool GravaMestres(Dia& dia, std::string* erro);
bool GravaPVDAV(Dia& dia, std::string* erro);
bool LoginCaixa(Dia& dia, std::string* erro);
bool SessaoCaixa(Dia& dia, std::string* erro);
bool EnviaDia(Dia& dia, std::string* erro);
bool ParaServidor(Dia& dia, std::string* erro);

}  // namespace passos_servidor
