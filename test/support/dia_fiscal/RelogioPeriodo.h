#pragma once
// RelogioPeriodo: the fixture period's clock. A later day of the period
// starts at a fixed hour of its date and runs on with the system's ticks, as
// the printer's own clock does once it was set to the same instant; ticks
// and sleeps stay the system's.

#include <cstdint>

#include "plataforma/Relogio.h"

class RelogioPeriodo : public Relogio {
public:
    // The clock reads data (yyyymmdd) at hora (hhmmss) now.
    RelogioPeriodo(Relogio& sistema, uint32_t data, uint32_t hora);

    uint32_t Ticks() override { return m_sistema.Ticks(); }
    void Dorme(uint32_t ms) override { m_sistema.Dorme(ms); }
    DataHora Agora() override;

    // yyyymmdd of the day dias after data, through the calendar.
    static uint32_t SomaDias(uint32_t data, int dias);

private:
    Relogio& m_sistema;
    int64_t m_inicio;  // seconds since 1970 at m_ticks
    uint32_t m_ticks;
};
