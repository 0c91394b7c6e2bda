/*
 * Turns a tree item's text, or the master record's view months, into a first and last day held as
 * yyyymmdd numbers. Both routes take month ends from one helper, which leaves month lengths and
 * leap years to CQHDataEx.
 */
#include "vbresumo/logica/PeriodoArvore.h"

#include <cstdlib>

#include "vbnucleo/base/QHDataEx.h"

namespace {

// The last day of the month of a yyyymmdd date.
uint32_t UltimoDiaMes(uint32_t data) {
    // The day is replaced by 1, then the date goes to the next month's first day and back one:
    // 20160228, 20160201, 20160301, 20160229.
    CQHDataEx dia(data / 100 * 100 + 1);
    dia.SetPrimeiroDiaProximoMes();
    dia.SubtraiUmDia();
    return dia.GetData();
}

}  // namespace

// An unmatched length leaves both dates 0. The size counts bytes, so an accented letter may count
// as two.
PeriodoArvore PeriodoArvore::DoTexto(const std::string& texto) {
    PeriodoArvore p;
    if (texto.size() == 4) {
        const uint32_t ano = static_cast<uint32_t>(std::atoi(texto.c_str()));
        p.inicial = ano * 10000 + 101;
        p.final = ano * 10000 + 1231;
    } else if (texto.size() == 5) {
        CQHDataEx dia;
        dia.SetMesAnoTexto(texto);
        p.inicial = dia.GetData();
        p.final = UltimoDiaMes(p.inicial);
    } else if (texto.size() == 8) {
        CQHDataEx dia;
        dia.SetDataTexto(texto);
        p.inicial = p.final = dia.GetData();
    }
    return p;
}

PeriodoArvore PeriodoArvore::DaVisualizacao(uint32_t mesInicial, uint32_t mesFinal, uint32_t hoje) {
    PeriodoArvore p;
    p.inicial = mesInicial != 0 ? mesInicial * 100 + 1 : 20120101;
    if (mesFinal != 0) {
        p.final = UltimoDiaMes(mesFinal * 100 + 1);
    } else {
        // Never before December 2026, nor before this month's end.
        const uint32_t fimHoje = hoje != 0 ? UltimoDiaMes(hoje) : 0;
        // Dates in yyyymmdd order compare as plain numbers: today 20270310 gives 20270331, which
        // is later and wins.
        p.final = fimHoje > 20261231 ? fimHoje : 20261231;
    }
    return p;
}
