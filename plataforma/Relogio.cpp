/*
 * Serves ticks, sleep and dates from the kernel's clocks through a shared atomic pointer that
 * Atual reads at each call, falling back to the static system clock while it is null, so a
 * reference taken before Define keeps naming the earlier clock.
 */
#include "plataforma/Relogio.h"

#include <atomic>
#include <ctime>

namespace {

class RelogioSistema final : public Relogio {
public:
    uint32_t Ticks() override {
        timespec ts{};
        // Coarse is enough for tick counts and keeps a cache-window check cheap.
        clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
        // The cut to 32 bits wraps after about 49.7 days; an unsigned difference of two ticks
        // stays right across one wrap.
        uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + ts.tv_nsec / 1000000;
        return static_cast<uint32_t>(ms);
    }

    void Dorme(uint32_t milissegundos) override {
        timespec ts{static_cast<time_t>(milissegundos / 1000),
                    static_cast<long>(milissegundos % 1000) * 1000000L};
        // A signal leaves the unslept time in ts, so the next turn sleeps only the rest.
        while (nanosleep(&ts, &ts) != 0) {
        }
    }

    DataHora Agora() override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        tm local{};
        localtime_r(&ts.tv_sec, &local);
        DataHora d;
        d.ano = local.tm_year + 1900;
        d.mes = local.tm_mon + 1;
        d.dia = local.tm_mday;
        d.hora = local.tm_hour;
        d.minuto = local.tm_min;
        d.segundo = local.tm_sec;
        d.milissegundo = static_cast<int>(ts.tv_nsec / 1000000);
        d.diaSemana = local.tm_wday;
        return d;
    }
};

RelogioSistema g_sistema;
std::atomic<Relogio*> g_atual{nullptr};

}  // namespace

Relogio& Relogio::Atual() {
    Relogio* r = g_atual.load(std::memory_order_acquire);
    return r ? *r : g_sistema;
}

void Relogio::Define(Relogio* relogio) { g_atual.store(relogio, std::memory_order_release); }
