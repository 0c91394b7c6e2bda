/*
 * Holds the runner in a function-local static built on first use, so registering during another
 * file's static initialisation works; a call hands the runner's status back unchanged.
 */
#include "vbnucleo/servidor/FabricaCheck.h"

#include <utility>

namespace {

CFabricaCheck::Executor& Atual() {
    static CFabricaCheck::Executor executor;
    return executor;
}

}  // namespace

void CFabricaCheck::Registra(Executor executor) { Atual() = std::move(executor); }

bool CFabricaCheck::Registrado() { return static_cast<bool>(Atual()); }

long CFabricaCheck::Executa(const Pedido& pedido, const _REG_QH_FILTRO_CHECKPS& filtro,
                            _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens) {
    if (!Atual()) return E_NOTIMPL;
    return Atual()(pedido, filtro, mensagens);
}
