/*
 * Checks, for several permission masks, which button can be chosen and which network number
 * results.
 */
#include "vbtelas/venda/ModeloFuncaoAdmTef.h"

#include <gtest/gtest.h>

namespace {

using M = ModeloFuncaoAdmTef;

TEST(ModeloFuncaoAdmTef, OnlyCieloRedecardCanBeChosen) {
    struct Caso {
        uint8_t flags;
        bool cielo;
        int controle;
        bool fecha;
        uint8_t gerenciador;
    };
    // In the last case mask 3 has the TECBAN bit set, yet the choice fails because TecbanVisivel
    // is false, and the number stays 0.
    const Caso casos[] = {
        {0, false, M::IDC_CIELO_REDECARD, false, 0},  // nothing allowed: only "Fechar (ESC)"
        {1, true, M::IDC_CIELO_REDECARD, true, 1},   {3, true, M::IDC_CIELO_REDECARD, true, 1},
        {2, false, M::IDC_TECBAN, false, 0},  // TECBAN never offered
        {3, true, M::IDC_TECBAN, false, 0},
    };
    for (const Caso& c : casos) {
        // A new object for each case keeps an earlier choice from showing in GetGerenciador.
        M m(c.flags);
        EXPECT_EQ(m.CieloRedecardHabilitado(), c.cielo) << int(c.flags);
        EXPECT_FALSE(M::TecbanVisivel());
        EXPECT_EQ(m.Escolhe(c.controle), c.fecha) << int(c.flags);
        EXPECT_EQ(m.GetGerenciador(), c.gerenciador) << int(c.flags);
    }
}

}  // namespace
