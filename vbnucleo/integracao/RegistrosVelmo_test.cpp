/*
 * Pins the byte layout of the interface records and checks the array allocator and its release, so
 * a field added, resized or realigned fails here instead of shifting data between modules.
 */
#include "vbnucleo/integracao/RegistrosVelmo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

// The sizes other parts of the system and the library stand-in count on.
TEST(RegistrosVelmo, PinnedNativeSizesAndMovedOffsets) {
    EXPECT_EQ(sizeof(REG_VQQH_ERRO), 28u);
    EXPECT_EQ(offsetof(REG_VQQH_ERRO, Texto), 20u);
    EXPECT_EQ(sizeof(REG_VQQH_PRODUTO_SERVICO_V05), 312u);
    EXPECT_EQ(offsetof(REG_VQQH_PRODUTO_SERVICO_V05, ListaInfoExtra), 300u);
    EXPECT_EQ(sizeof(REG_VQQH_FT_NOTA_FISCAL_V01), 1004u);
    EXPECT_EQ(sizeof(REG_VQQH_USUARIO_V04), 108u);
    EXPECT_EQ(offsetof(REG_VQQH_USUARIO_V04, Excluido), 88u);
    EXPECT_EQ(sizeof(REG_VQQH_INICIALIZACAO_OUT_V01), 228u);
    EXPECT_EQ(offsetof(REG_VQQH_INICIALIZACAO_OUT_V01, QuantidadeControle), 214u);
    EXPECT_EQ(offsetof(REG_VQQH_INICIALIZACAO_OUT_V01, ListaControle), 220u);
    EXPECT_EQ(sizeof(REG_VQQH_INICIALIZACAO_IN_V01), 48u);
}

TEST(RegistrosVelmo, AllocatedArrayIsZeroFilledAndReleasedByTheSharedRelease) {
    auto* array = VQQH_AlocaArray<REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01>(3);
    const auto* bytes = reinterpret_cast<const unsigned char*>(array);
    // The loop covers all three elements, padding included, and stops at the first nonzero byte,
    // printing its index.
    for (std::size_t i = 0; i < 3 * sizeof(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01); ++i) {
        ASSERT_EQ(bytes[i], 0u) << i;
    }
    VQQH_Libera(array);
    // Releasing null must do nothing; no assertion follows, so only a crash would fail this step.
    VQQH_Libera(nullptr);
}

}  // namespace
