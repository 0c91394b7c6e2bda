/*
 * Checks the mask against a table of box choices and their expected values.
 */
#include "vbtelas/cadastros/FlagsAtualizacaoBaseLocal.h"

#include <gtest/gtest.h>

using atualizacao_base_local::CalculaFlagsAtualizacao;

TEST(FlagsAtualizacaoBaseLocal, TabelaDeCaixas) {
    struct Caso {
        std::array<bool, 8> marcadas;
        uint32_t flags;
    };
    // Boxes not listed are value-initialised to false, so {true} ticks the first alone: 0x4 | 0x43
    // = 0x47. All eight give 0xFBC, and 0x43 fills the remaining bits to 0xFFF.
    const Caso casos[] = {
        {{}, 0x0},                                                         // nothing ticked
        {{true}, 0x47},                                                    // clients only
        {{false, false, false, false, false, true}, 0x343},                // products and services
        {{false, false, false, false, false, false, false, true}, 0x443},  // stock
        {{true, true, true, true, true, true, true, true}, 0xFFF},         // all ticked
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(CalculaFlagsAtualizacao(caso.marcadas), caso.flags) << std::hex << caso.flags;
    }
}
