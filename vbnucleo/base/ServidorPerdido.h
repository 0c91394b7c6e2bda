#pragma once
// A call whose server went away (stopped, or replaced under the program)
// answers the channel's "server unavailable"; one whose session the server
// no longer knows (it was restarted under the program, or the session
// ended) answers "disconnected". Screens show these words for both in place
// of a bare status.

#include <cstdint>

inline constexpr const char* kTextoServidorPerdido =
    "A conexão com o servidor foi perdida. Verifique se o programa servidor está em execução "
    "e abra este programa novamente.";

// RPC_E_DISCONNECTED: the channel's answer to a call whose session token the
// server does not know.
inline constexpr long kHrSessaoPerdida = static_cast<int32_t>(0x80010108u);

// RPC_S_SERVER_UNAVAILABLE, as the server channel answers it, or the lost
// session above.
constexpr bool EhServidorPerdido(long hr) {
    const auto codigo = static_cast<uint32_t>(hr);
    return codigo == 0x800706BAu || codigo == static_cast<uint32_t>(kHrSessaoPerdida);
}
