/*
 * Holds two separate times, a 32-bit tick counter and a wall clock in milliseconds since 1970.
 * Avanca moves both by the same amount, and Dorme goes through it, while DefineTicks and
 * DefineAgora each set one and leave the other.
 */
#pragma once
// A clock for tests: sleeping advances the ticks and the wall clock at once,
// and never waits. Install it with Relogio::Define(&falso) and restore with
// Relogio::Define(nullptr) (RelogioFalso's destructor does that too).

#include <cstdint>
#include <ctime>

#include "plataforma/Relogio.h"

class RelogioFalso : public Relogio {
public:
    explicit RelogioFalso(DataHora inicio = {2026, 12, 14, 10, 0, 0}, uint32_t ticks = 1000)
        : ticks_(ticks) {
        DefineAgora(inicio);
    }
    ~RelogioFalso() override {
        // A clock installed after this one stays in place.
        if (&Relogio::Atual() == this) Relogio::Define(nullptr);
    }

    uint32_t Ticks() override { return ticks_; }
    void Dorme(uint32_t ms) override {
        ++chamadasDorme;
        Avanca(ms);
    }
    DataHora Agora() override {
        time_t s = static_cast<time_t>(ms_ / 1000);
        tm t{};
        gmtime_r(&s, &t);
        DataHora d;
        d.ano = t.tm_year + 1900;
        d.mes = t.tm_mon + 1;
        d.dia = t.tm_mday;
        d.hora = t.tm_hour;
        d.minuto = t.tm_min;
        d.segundo = t.tm_sec;
        d.milissegundo = static_cast<int>(ms_ % 1000);
        d.diaSemana = t.tm_wday;
        return d;
    }

    void Avanca(uint32_t ms) {
        // The ticks wrap and the wall clock does not: 4294967290 plus 10 gives 4.
        ticks_ += ms;
        ms_ += ms;
    }
    void DefineTicks(uint32_t ticks) { ticks_ = ticks; }
    void DefineAgora(const DataHora& d) {
        tm t{};
        t.tm_year = d.ano - 1900;
        t.tm_mon = d.mes - 1;
        t.tm_mday = d.dia;
        t.tm_hour = d.hora;
        t.tm_min = d.minuto;
        t.tm_sec = d.segundo;
        // Reads the fields as UTC, as Agora does with gmtime_r, so a date comes back unchanged in
        // any time zone.
        ms_ = static_cast<int64_t>(timegm(&t)) * 1000 + d.milissegundo;
    }

    int chamadasDorme = 0;

private:
    uint32_t ticks_;
    int64_t ms_ = 0;
};
