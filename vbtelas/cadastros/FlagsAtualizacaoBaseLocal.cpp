/*
 * Folds the ticked boxes into one bit mask; no tick gives 0, so the mandatory groups never stand
 * alone.
 */
#include "vbtelas/cadastros/FlagsAtualizacaoBaseLocal.h"

namespace atualizacao_base_local {

uint32_t CalculaFlagsAtualizacao(const std::array<bool, 8>& marcadas) {
    uint32_t flags = 0;
    for (std::size_t i = 0; i < marcadas.size(); ++i) {
        if (marcadas[i]) flags |= kGruposCaixas[i];
    }
    return flags != 0 ? flags | kGruposObrigatorios : 0;
}

}  // namespace atualizacao_base_local
