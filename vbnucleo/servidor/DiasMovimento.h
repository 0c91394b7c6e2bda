#pragma once
// Movement days (YYYYMMDD) as the searches walk them, and today's date and
// time by the clock seam.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/Relogio.h"

namespace dias_movimento {

// The first day that a search without a start date walks.
inline constexpr uint32_t kPrimeiroDia = 20120101;
// The last day that a search without an end date walks: every day file
// that exists, whatever the machine's date (a printer's clock may be ahead).
inline constexpr uint32_t kUltimoDia = 99991231;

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

// True for a calendar day of years 1..9999.
inline bool DiaValido(uint32_t dia) {
    const uint32_t ano = dia / 10000, mes = dia / 100 % 100, d = dia % 100;
    return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && d >= 1 && d <= DiasNoMes(ano, mes);
}

// The days from inicio to fim, in order, on which the day file
// prefixo + YYYYMMDD + ".DAT" may stand. A short range gives each calendar day
// of it (the caller still tests each file); a longer one gives the days whose
// file the folder lists, so that a walk lasts as long as the files, not the
// range. A folder that cannot be listed holds no day file.
std::vector<uint32_t> DiasComArquivo(const std::string& prefixo, uint32_t inicio, uint32_t fim);

}  // namespace dias_movimento
