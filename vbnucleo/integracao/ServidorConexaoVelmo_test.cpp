/*
 * Checks that FuncaoGenerica refuses function numbers 0, 1 and the largest 32-bit value alike, and
 * leaves the output pointer null.
 */
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"

#include <gtest/gtest.h>

TEST(CServidorConexaoVelmo, FuncaoGenericaNaoImplementada) {
    CServidorConexaoVelmo servidor;
    _REG_QH_FUNCAO_GENERICAPS entrada{};
    _REG_QH_FUNCAO_GENERICAPS* saida = nullptr;
    for (uint32_t funcao : {0u, 1u, 0xFFFFFFFFu}) {
        EXPECT_EQ(servidor.FuncaoGenerica(funcao, entrada, &saida), QH_E_NAO_IMPLEMENTADO);
    }
    EXPECT_EQ(saida, nullptr);
}
