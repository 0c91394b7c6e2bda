#include "plataforma/PontosFalha.h"

#include <atomic>

namespace pontosfalha {

namespace {
std::atomic<Observador> g_observador{nullptr};
}  // namespace

void DefineObservador(Observador observador) {
    g_observador.store(observador, std::memory_order_release);
}

bool Passo(Ponto ponto, const char* nome) {
    Observador o = g_observador.load(std::memory_order_acquire);
    return o == nullptr || o(ponto, nome);
}

}  // namespace pontosfalha
