/*
 * Puts each period through both checks and compares the two messages independently, including
 * periods the first check already refuses.
 */
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// datas is the answer expected from RecusaDatasPeriodo, mensal the one from RecusaPeriodoMensal.
struct Caso {
    const char* nome;
    uint32_t inicio, fim;
    uint32_t datas, mensal;
};

TEST(PeriodoArquivoFiscal, DatesOrderAndMonthOfAPeriod) {
    // The monthly check looks at year and month digits alone, so month 13 passes it, while
    // 20251201 to 20261201 does not. An empty date counts as 0: a final one behind a set initial
    // one is inverted, 148, but an empty initial one is accepted.
    const Caso casos[] = {
        {"one day", 20261214, 20261214, 0, 0},
        {"a whole leap February", 20240201, 20240229, 0, 0},
        {"29 February of a common year", 20260201, 20260229, kMensagemDataInvalida, 0},
        {"29 February of 2000", 20000229, 20000229, 0, 0},
        {"29 February of 1900", 19000229, 19000229, kMensagemDataInvalida, 0},
        {"month 13", 20261301, 20261301, kMensagemDataInvalida, 0},
        {"day 0", 20261200, 20261201, kMensagemDataInvalida, 0},
        {"day 32", 20261201, 20261232, kMensagemDataInvalida, 0},
        {"before 1900", 18991231, 18991231, kMensagemDataInvalida, 0},
        {"the largest number", 4294967295u, 4294967295u, kMensagemDataInvalida, 0},
        {"inverted", 20261231, 20261229, kMensagemDatasInvertidas, 0},
        {"inverted over a year end", 20270101, 20261231, kMensagemDatasInvertidas,
         kMensagemPeriodoMensal},
        {"over a month end", 20261130, 20261201, 0, kMensagemPeriodoMensal},
        {"over a year end", 20261231, 20270102, 0, kMensagemPeriodoMensal},
        {"same month of another year", 20251201, 20261201, 0, kMensagemPeriodoMensal},
        {"both empty", 0, 0, 0, 0},
        {"empty initial", 0, 20261201, 0, 0},
        {"empty final", 20261201, 0, kMensagemDatasInvertidas, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaDatasPeriodo(c.inicio, c.fim), c.datas);
        EXPECT_EQ(RecusaPeriodoMensal(c.inicio, c.fim), c.mensal);
    }
}

}  // namespace
