#include "plataforma/SincronizacaoParalela.h"

#include <cstddef>

#include "plataforma/ArquivoPosix.h"

namespace sincronizacao {

void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas) {
    // Every file's write-back is started first, so their disk writes run
    // together and one journal commit takes them all; the syncs that follow
    // mostly find their work done. No threads: their start-up cost more than
    // the waits they saved on a busy machine.
    for (size_t i = 0; i < arquivos.size(); ++i) {
        causas[i] = 0;
        if (arquivos[i] != nullptr) arquivos[i]->IniciaEscritaDisco();
    }
    for (size_t i = 0; i < arquivos.size(); ++i) {
        if (arquivos[i] != nullptr) causas[i] = arquivos[i]->SincronizaDados();
    }
}

}  // namespace sincronizacao
