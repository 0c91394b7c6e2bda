#pragma once
// CTravaBackEnds: the one lock under which the server runs calls on back ends
// (the server objects of all sessions share the company's files), taken with
// a limit: a call that cannot have it in time, or whose client has gone,
// gives up instead of waiting for ever behind a slow call.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

class CTravaBackEnds {
public:
    using Instante = std::chrono::steady_clock::time_point;
    enum class Espera { Obtida, PrazoEsgotado, Cancelada };

    // Waits for the lock until limite, asking cancelada every few
    // milliseconds; held by the caller when Obtida.
    Espera Trava(Instante limite, const std::function<bool()>& cancelada);

    // Callers inside Trava now.
    int Esperando() const { return m_esperando.load(); }

    // Without a limit (std::lock_guard).
    void lock() { m_trava.lock(); }
    void unlock() { m_trava.unlock(); }

private:
    std::timed_mutex m_trava;
    std::atomic<int> m_esperando{0};
};
