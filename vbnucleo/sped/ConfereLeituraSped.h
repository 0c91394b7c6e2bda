#pragma once
// The check of a facade read made by the tax-authority file generators.

#include <cstdint>

class CQHAcesso;

// The local base answers "success, no data" for the reads it does not offer;
// a file made of that would be a wrong file. False when the status is
// negative, or when the last error holds the operation's "not offered"
// warning, which is then replaced by kMensagemLeituraNaoOferecida (the
// cause the caller shows).
inline constexpr uint32_t kMensagemLeituraNaoOferecida = 880;
bool ConfereLeituraSped(CQHAcesso* conexao, long resultado, int operacao);
