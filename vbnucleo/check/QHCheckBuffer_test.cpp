/*
 * Checks that a buffer kind is created once and reused, that opening a missing file fails without
 * creating it, and that an unused object can be destroyed.
 */
#include "vbnucleo/check/QHCheckBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/check/CheckTeste.h"

namespace {

using CheckBufferTest = CheckTeste;

TEST_F(CheckBufferTest, SameKindGivesTheSameBufferOpenedOnce) {
    GravaRegistros("QHFILIAL.DAT", std::vector<std::array<uint8_t, 752>>(1));
    CQHArqBufferFilial* primeiro = nullptr;
    CQHArqBufferFilial* segundo = nullptr;
    ASSERT_EQ(buffer_.GetBufferFilial(&primeiro, false), 0);
    EXPECT_FALSE(primeiro->EstaAberto());
    // The first request left the buffer closed; this one must open that same object, not make
    // another.
    ASSERT_EQ(buffer_.GetBufferFilial(&segundo, true), 0);
    EXPECT_EQ(primeiro, segundo);
    EXPECT_TRUE(segundo->EstaAberto());
    EXPECT_TRUE(segundo->ArqFilial.EstaAberto());
}

// Opening never makes a missing file: the failure is the caller's line.
TEST_F(CheckBufferTest, MissingFileFailsAndIsNotCreated) {
    CQHArqBufferFilial* filial = nullptr;
    EXPECT_LT(buffer_.GetBufferFilial(&filial, true), 0);
    EXPECT_EQ(filial, nullptr);
    CQHArqBufferMapaResumo* mapa = nullptr;
    // Succeeds with no file present because this getter does not open; the failure appears in
    // AbrirPeriodo, where the day is known.
    ASSERT_EQ(buffer_.GetBufferMapaResumo(&mapa), 0);
    EXPECT_NE(mapa->AbrirPeriodo(20261214, 'L', true), 0);
    for (const auto& e : std::filesystem::directory_iterator(dados_))
        EXPECT_FALSE(e.is_regular_file()) << e.path();
}

TEST(CheckBuffer, DestroyedWithoutRequestsDeletesNothing) {
    // Never initialised and with no buffer made, so the destructor has to cope with empty
    // pointers.
    CQHCheckBuffer buffer;
    EXPECT_FALSE(buffer.EstaInicializado());
}

}  // namespace
