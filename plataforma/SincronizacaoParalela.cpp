#include "plataforma/SincronizacaoParalela.h"

#include <cstddef>
#include <thread>
#include <vector>

#include "plataforma/ArquivoPosix.h"

namespace sincronizacao {

void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas) {
    std::vector<size_t> pendentes;
    for (size_t i = 0; i < arquivos.size(); ++i) {
        causas[i] = 0;
        if (arquivos[i] != nullptr) pendentes.push_back(i);
    }
    if (pendentes.empty()) return;
    // Threads of the call itself rather than a kept pool: nothing outlives
    // the call, so a fork or the process's exit finds no worker behind.
    std::vector<std::thread> ajudantes;
    ajudantes.reserve(pendentes.size() - 1);
    for (size_t k = 1; k < pendentes.size(); ++k) {
        const size_t i = pendentes[k];
        ajudantes.emplace_back(
            [&arquivos, &causas, i] { causas[i] = arquivos[i]->SincronizaDados(); });
    }
    causas[pendentes[0]] = arquivos[pendentes[0]]->SincronizaDados();
    for (std::thread& t : ajudantes) t.join();
}

}  // namespace sincronizacao
