/*
 * Checks that the summary cache searches the facade once for a printer and day, and that empty or
 * failed searches leave no entry in it. DefineMapa plants a map in the test data, Busca reads it
 * through a CQHBufferDados connection, and Buscas counts the searches made. A count that stays the
 * same after a call marks a hit; one that grows marks a miss.
 */
#include "vbnucleo/sped/CacheMapaResumo.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"

namespace {

class CacheMapaResumo : public ::testing::Test {
protected:
    void SetUp() override {
        CQHDadosInicializa d;
        d.SetEmpresa("DEMO");
        d.SetUsuario(1);
        d.SetNumeroSessao(1);
        ASSERT_GE(conexao_.Inicializa(d, false), 0);
    }
    void DefineMapa(uint32_t cro, uint32_t crz) {
        CQHDadosMapaResumo mapa;
        mapa.SetCRO(cro);
        mapa.SetCRZ(crz);
        instala_.Dados().DefineRegistro(1u, mapa);
    }
    int Buscas() { return instala_.Dados().Chamadas("BuscaMapaResumo"); }

    // Declared before conexao_, so it is built first and destroyed after it.
    CInstalaAcessoTeste instala_;
    CQHBufferDados conexao_;
    CCacheMapaResumo cache_;
};

TEST(ChaveEcf, HashAndEqualityUseTheFirstThreeWords) {
    const _REG_QH_KEY_ECFPS a{3, 0, 20261215, {0, 0, 0}};
    const _REG_QH_KEY_ECFPS b{3, 0, 20261215, {9, 9, 9}};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == (_REG_QH_KEY_ECFPS{3, 0, 20261216, {}}));
    EXPECT_EQ(HashKey(a), (3u << 21) | (20261215u & 0x3FF));
    // The second word 0x801 masked with 0x7FF and the third word 0x401 masked with 0x3FF both
    // leave 1.
    EXPECT_EQ(HashKey(_REG_QH_KEY_ECFPS{1, 0x801, 0x401, {}}), (1u << 21) | (1u << 10) | 1u);
}

TEST_F(CacheMapaResumo, OnePrinterAndDayIsReadOnce) {
    DefineMapa(2, 17);
    CQHDadosMapaResumo mapa;
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(mapa.GetCRZ(), 17u);
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(mapa.GetCRO(), 2u);
    EXPECT_EQ(Buscas(), 1);
    // Another day is another key, so the planted map is searched and kept a second time.
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261216, &mapa), 0);
    EXPECT_EQ(Buscas(), 2);
    EXPECT_EQ(cache_.GetQuantidade(), 2);
    cache_.Limpa();
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(Buscas(), 3);
}

TEST_F(CacheMapaResumo, DayWithoutMapGivesZeroCountersAndIsNotKept) {
    CQHDadosMapaResumo mapa;
    // The leftover 99 shows that Busca resets the output even when it finds no map.
    mapa.SetCRZ(99);
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(mapa.GetCRO(), 0u);
    EXPECT_EQ(mapa.GetCRZ(), 0u);
    EXPECT_EQ(cache_.GetQuantidade(), 0);
}

TEST_F(CacheMapaResumo, FailedSearchIsReportedNotTakenAsZero) {
    DefineMapa(2, 17);
    instala_.Dados().DefineFalha("BuscaMapaResumo", CDadosAcessoTeste::kNaoEncontrado, 0, 1);
    CQHDadosMapaResumo mapa;
    EXPECT_LT(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(cache_.GetQuantidade(), 0);
    // The failure left no entry, so this call searches again and finds the map.
    ASSERT_EQ(cache_.Busca(&conexao_, 3, 20261215, &mapa), 0);
    EXPECT_EQ(mapa.GetCRZ(), 17u);
}

}  // namespace
