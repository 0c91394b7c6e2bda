/*
 * Runs tables of item texts and view months through PeriodoArvore and compares both ends of the
 * period. The dates are fixed, so the results don't depend on the day the tests run.
 */
#include "vbresumo/logica/PeriodoArvore.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodoArvore, ItemTextToPeriod) {
    struct Caso {
        const char* texto;
        uint32_t inicial, final;
    };
    // February appears in a leap and a common year, and December checks the step into the next
    // year. The last two rows must give no restriction.
    const Caso casos[] = {
        {"2014", 20140101, 20141231},
        {"02/16", 20160201, 20160229},
        {"02/15", 20150201, 20150228},
        {"12/26", 20261201, 20261231},
        {"28/02/16", 20160228, 20160228},
        {"Período", 0, 0},
        {"", 0, 0},
    };
    for (const Caso& c : casos) {
        const PeriodoArvore p = PeriodoArvore::DoTexto(c.texto);
        EXPECT_EQ(p.inicial, c.inicial) << c.texto;
        EXPECT_EQ(p.final, c.final) << c.texto;
    }
}

TEST(PeriodoArvore, TreeRangeFromTheMasterRecord) {
    struct Caso {
        uint32_t mesInicial, mesFinal, hoje, inicial, final;
    };
    // The middle row checks that given months win over the defaults and today's date.
    const Caso casos[] = {
        {0, 0, 20261215, 20120101, 20261231},
        {201503, 201602, 20261215, 20150301, 20160229},
        {201503, 0, 20261215, 20150301, 20261231},
    };
    for (const Caso& c : casos) {
        const PeriodoArvore p = PeriodoArvore::DaVisualizacao(c.mesInicial, c.mesFinal, c.hoje);
        EXPECT_EQ(p.inicial, c.inicial);
        EXPECT_EQ(p.final, c.final);
    }
}

TEST(PeriodoArvore, TreeEndsNotBeforeTheCurrentMonth) {
    EXPECT_EQ(PeriodoArvore::DaVisualizacao(0, 0, 20270310).final, 20270331u);
    // 2028 is a leap year, so the end moves to the 29th.
    EXPECT_EQ(PeriodoArvore::DaVisualizacao(0, 0, 20280201).final, 20280229u);
}

}  // namespace
