#pragma once
// The interactive download of the till's local base as the user sees it:
// success shows 283; a failure, a copy into the local base that failed
// included, asks 281 (Yes/No, No the default) and Yes downloads again.

#include <cstdint>
#include <functional>
#include <string>

class CQHControleSincronizacao;
class wxWindow;

namespace atualizacao_base_local {

// Runs baixa until it answers a status not negative (283, true) or the
// user declines 281 (false). The owner may be null.
bool BaixaComRepeticao(const std::function<long()>& baixa, wxWindow* dono);

// The controller's interactive download of those groups for the printer's
// serial, with the messages above. The controller is initialised.
bool BaixaBaseLocal(CQHControleSincronizacao& controle, const std::string& serie, uint32_t grupos,
                    wxWindow* dono);

}  // namespace atualizacao_base_local
