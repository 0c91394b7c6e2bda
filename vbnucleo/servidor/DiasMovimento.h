#pragma once
// Movement days (YYYYMMDD) as the searches walk them, one calendar day at a
// time, and today's date and time by the clock seam.

#include <cstdint>

#include "plataforma/Relogio.h"

namespace dias_movimento {

// The first day that a search without a start date walks.
inline constexpr uint32_t kPrimeiroDia = 20120101;
// The last day of the fixed window; a later today extends it.
inline constexpr uint32_t kUltimoDiaFixo = 20261231;

inline bool Bissexto(uint32_t ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

inline uint32_t DiasNoMes(uint32_t ano, uint32_t mes) {
    static constexpr uint8_t kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 31;
    return mes == 2 && Bissexto(ano) ? 29 : kDias[mes - 1];
}

// The calendar day after dia; a day past its month's end moves to the next month.
inline uint32_t ProximoDia(uint32_t dia) {
    uint32_t ano = dia / 10000, mes = dia / 100 % 100, d = dia % 100;
    if (++d > DiasNoMes(ano, mes)) {
        d = 1;
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    return ano * 10000 + mes * 100 + d;
}

inline uint32_t DiaAnterior(uint32_t dia) {
    uint32_t ano = dia / 10000, mes = dia / 100 % 100, d = dia % 100;
    if (d <= 1 || d > 31) {
        if (mes <= 1) {
            mes = 12;
            --ano;
        } else {
            --mes;
        }
        d = DiasNoMes(ano, mes);
    } else {
        --d;
    }
    return ano * 10000 + mes * 100 + d;
}

inline uint32_t Hoje() {
    const DataHora agora = Relogio::Atual().Agora();
    return static_cast<uint32_t>(agora.ano * 10000 + agora.mes * 100 + agora.dia);
}

inline uint32_t Agora() {
    const DataHora agora = Relogio::Atual().Agora();
    return static_cast<uint32_t>(agora.hora * 10000 + agora.minuto * 100 + agora.segundo);
}

// The last day a search without an end date walks: documents of days past
// the fixed window must not vanish.
inline uint32_t UltimoDia() {
    const uint32_t hoje = Hoje();
    return hoje > kUltimoDiaFixo ? hoje : kUltimoDiaFixo;
}

}  // namespace dias_movimento
