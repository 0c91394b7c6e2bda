/*
 * Waits for a semaphore place in slices of at most 5 ms, so that between slices it can notice a
 * cancelled caller or a passed deadline.
 */
#include "vbnucleo/canal/TravaComPrazo.h"

#include <algorithm>

namespace {

// How often a waiting caller looks whether its client is still there.
constexpr std::chrono::milliseconds kIntervaloCancelamento{5};

}  // namespace

CTravaComPrazo::CTravaComPrazo(int vagas) : m_vagas(std::clamp(vagas, 1, kMaximoVagas)) {}

CTravaComPrazo::Espera CTravaComPrazo::Trava(Instante limite,
                                             const std::function<bool()>& cancelada) {
    ++m_esperando;
    // Its destructor lowers the count on every way out, including an exception from cancelada.
    struct Saida {
        std::atomic<int>& n;
        ~Saida() { --n; }
    } saida{m_esperando};
    for (;;) {
        const Instante agora = std::chrono::steady_clock::now();
        if (m_vagas.try_acquire_until(std::min(limite, agora + kIntervaloCancelamento)))
            return Espera::Obtida;
        if (cancelada && cancelada()) return Espera::Cancelada;
        if (std::chrono::steady_clock::now() >= limite) return Espera::PrazoEsgotado;
    }
}
