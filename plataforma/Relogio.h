#pragma once
// The clock seam: monotonic ticks, sleep and local "now". Everything that
// waits or stamps time goes through Relogio::Atual() so tests can inject a
// fake that never really sleeps.

#include <cstdint>

struct DataHora {
    int ano = 0;
    int mes = 0;  // 1..12
    int dia = 0;  // 1..31
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    int milissegundo = 0;
    int diaSemana = 0;  // 0 Sunday .. 6 Saturday
};

class Relogio {
public:
    virtual ~Relogio() = default;
    // Milliseconds of CLOCK_MONOTONIC, wrapping as a 32-bit tick count.
    virtual uint32_t Ticks() = 0;
    virtual void Dorme(uint32_t milissegundos) = 0;
    // Local wall-clock time.
    virtual DataHora Agora() = 0;

    // The clock in force: the system's unless a test installed another.
    static Relogio& Atual();
    // Borrows the clock; nullptr restores the system clock.
    static void Define(Relogio* relogio);
};
