#pragma once
// A call whose server went away (stopped, or replaced under the program)
// answers the channel's "server unavailable"; screens show these words for
// it in place of a bare status.

#include <cstdint>

inline constexpr const char* kTextoServidorPerdido =
    "A conexão com o servidor foi perdida. Verifique se o programa servidor está em execução "
    "e abra este programa novamente.";

// RPC_S_SERVER_UNAVAILABLE, as the server channel answers it.
constexpr bool EhServidorPerdido(long hr) { return static_cast<uint32_t>(hr) == 0x800706BAu; }
