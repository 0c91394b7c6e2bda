#pragma once
// CTravaComPrazo: a lock with a number of places (one: a mutex), taken with a
// limit: a caller that cannot have a place in time, or whose client has gone,
// gives up instead of waiting for ever. The server runs calls on back ends
// under one of one place, and password checks under one of a few.

#include <atomic>
#include <chrono>
#include <functional>
#include <semaphore>

class CTravaComPrazo {
public:
    using Instante = std::chrono::steady_clock::time_point;
    enum class Espera { Obtida, PrazoEsgotado, Cancelada };
    static constexpr int kMaximoVagas = 64;

    // vagas: 1 to kMaximoVagas.
    explicit CTravaComPrazo(int vagas = 1);
    CTravaComPrazo(const CTravaComPrazo&) = delete;
    CTravaComPrazo& operator=(const CTravaComPrazo&) = delete;

    // Waits for a place until limite, asking cancelada every few
    // milliseconds; held by the caller when Obtida.
    Espera Trava(Instante limite, const std::function<bool()>& cancelada);

    // Callers inside Trava now.
    int Esperando() const { return m_esperando.load(); }

    // Without a limit (std::lock_guard, std::unique_lock).
    void lock() { m_vagas.acquire(); }
    void unlock() { m_vagas.release(); }

private:
    std::counting_semaphore<kMaximoVagas> m_vagas;
    std::atomic<int> m_esperando{0};
};
