#pragma once
// The period tree of VbResumo without a window: the period an item's text
// stands for ("2014" a year, "02/16" a month, "28/02/16" a day, anything
// else, the root "Período", no restriction), and the days the tree offers.

#include <cstdint>
#include <string>

struct PeriodoArvore {
    uint32_t inicial = 0;  // yyyymmdd, 0 none
    uint32_t final = 0;

    // By the text's length: 4 a year, 5 a month (MM/YY), 8 a day (DD/MM/YY).
    static PeriodoArvore DoTexto(const std::string& texto);

    // The tree's days from the master record's view months (yyyymm, 0
    // none): from day 1 of the first (2012-01-01 without one) to the last
    // day of the last; without a last month, to the later of December 2026
    // and the end of the current month (hoje yyyymmdd).
    static PeriodoArvore DaVisualizacao(uint32_t mesInicial, uint32_t mesFinal, uint32_t hoje);
};
