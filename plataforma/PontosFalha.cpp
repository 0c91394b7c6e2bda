/*
 * Two independent process-wide atomic function pointers decide whether a step goes on and whether
 * an open fails. Each query loads its pointer once, so an observer removed by another thread
 * between the test and the call is not called as null.
 */
#include "plataforma/PontosFalha.h"

#include <atomic>

namespace pontosfalha {

namespace {
std::atomic<Observador> g_observador{nullptr};
std::atomic<ObservadorAbertura> g_abertura{nullptr};
}  // namespace

void DefineObservador(Observador observador) {
    g_observador.store(observador, std::memory_order_release);
}

bool Passo(Ponto ponto, const char* nome) {
    Observador o = g_observador.load(std::memory_order_acquire);
    return o == nullptr || o(ponto, nome);
}

void DefineObservadorAbertura(ObservadorAbertura observador) {
    g_abertura.store(observador, std::memory_order_release);
}

int ErroAbertura(const char* caminho) {
    ObservadorAbertura o = g_abertura.load(std::memory_order_acquire);
    return o == nullptr ? 0 : o(caminho);
}

}  // namespace pontosfalha
