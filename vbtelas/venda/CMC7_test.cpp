/*
 * Runs CortaCMC7 over a table of full, short, dirty and empty lines.
 */
#include "vbtelas/venda/CMC7.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    std::string linha;
    PecasCMC7 esperado;
};

TEST(CMC7, CutsTheLineIntoItsPieces) {
    // In the dirty line, positions 1 to 3 hold "3a1" and give "31": dropped symbols shorten a
    // piece and never pull in the next position. The 20-character line ends at position 19, so
    // both account pieces are empty.
    const Caso casos[] = {
        {"34 characters", "<34112345<0010012345>000005678931:",
         {"341", "1234", "001234", "056789", "3"}},
        {"20 characters with OK", "<34112345<0010012345", {"341", "1234", "001234", "", ""}},
        {"symbols dropped", "<3a11-345<00100x2345>000005*78931:",
         {"31", "134", "00234", "05789", "3"}},
        {"empty", "", {"", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        const PecasCMC7 p = CortaCMC7(c.linha);
        EXPECT_EQ(p.banco, c.esperado.banco) << c.nome;
        EXPECT_EQ(p.agencia, c.esperado.agencia) << c.nome;
        EXPECT_EQ(p.numeroCheque, c.esperado.numeroCheque) << c.nome;
        EXPECT_EQ(p.conta, c.esperado.conta) << c.nome;
        EXPECT_EQ(p.digitoConta, c.esperado.digitoConta) << c.nome;
    }
}

}  // namespace
