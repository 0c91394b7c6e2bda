/*
 * Holds the simulated printer's switches in process-wide atomics, so setting a fault and sending
 * text may happen on different threads. The Define methods store a state and the plain readers
 * return it; ConsomeEnvio also changes what it reads. Restaura resets the values one after
 * another, not as a single atomic step.
 */
#include "simuladores/ecf/ControleImpNaoFiscal.h"

#include <atomic>

namespace {

std::atomic<bool> desligada{false};
std::atomic<bool> semPapel{false};
std::atomic<bool> falhaPorta{false};
std::atomic<bool> falhaDriver{false};
std::atomic<int> enviosAteFalha{-1};
std::atomic<bool> gavetaAberta{false};

}  // namespace

void ControleImpNaoFiscal::DefineDesligada(bool v) { desligada = v; }
void ControleImpNaoFiscal::DefineSemPapel(bool v) { semPapel = v; }
void ControleImpNaoFiscal::DefineFalhaPorta(bool v) { falhaPorta = v; }
void ControleImpNaoFiscal::DefineFalhaDriver(bool v) { falhaDriver = v; }
void ControleImpNaoFiscal::DefineFalhaEnvioApos(int envios) { enviosAteFalha = envios; }

bool ControleImpNaoFiscal::Desligada() { return desligada; }
bool ControleImpNaoFiscal::SemPapel() { return semPapel; }
bool ControleImpNaoFiscal::FalhaPorta() { return falhaPorta; }
bool ControleImpNaoFiscal::FalhaDriver() { return falhaDriver; }

// A failed exchange reloads restantes, so two threads never spend the same allowance. With 2 set,
// calls see 2, 1 and then 0, and the third fails; -1 skips the loop and passes.
bool ControleImpNaoFiscal::ConsomeEnvio() {
    int restantes = enviosAteFalha.load();
    while (restantes > 0 && !enviosAteFalha.compare_exchange_weak(restantes, restantes - 1)) {
    }
    return restantes != 0;
}

bool ControleImpNaoFiscal::GavetaAberta() { return gavetaAberta; }
void ControleImpNaoFiscal::AbreGaveta() { gavetaAberta = true; }
void ControleImpNaoFiscal::FechaGaveta() { gavetaAberta = false; }

void ControleImpNaoFiscal::Restaura() {
    desligada = false;
    semPapel = false;
    falhaPorta = false;
    falhaDriver = false;
    enviosAteFalha = -1;
    gavetaAberta = false;
}
