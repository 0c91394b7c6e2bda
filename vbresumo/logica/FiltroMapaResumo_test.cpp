/*
 * Checks the filter's two round trips: through the dialog's fields and through the profile. The
 * profile tests run on a temporary folder named by VB_REGISTRY, so they write and read back real
 * keys without a fake in between.
 */
#include "vbresumo/logica/FiltroMapaResumo.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/PosicaoJanela.h"
#include "test/support/PastaTemporaria.h"

namespace {

TEST(CamposFiltroMapaResumo, PendingBitsAndBoxes) {
    struct Caso {
        uint32_t bits;
        bool fiscal, contabil;
    };
    // The four combinations of the two bits; each must tick its boxes and come back as the same
    // number.
    const Caso casos[] = {{0, false, false}, {2, true, false}, {4, false, true}, {6, true, true}};
    for (const Caso& c : casos) {
        FiltroMapaResumo f;
        f.IntegracaoPendente = c.bits;
        const CamposFiltroMapaResumo campos = CamposFiltroMapaResumo::De(f);
        EXPECT_EQ(campos.fiscal, c.fiscal) << c.bits;
        EXPECT_EQ(campos.contabil, c.contabil) << c.bits;
        FiltroMapaResumo volta;
        campos.Para(volta);
        EXPECT_EQ(volta.IntegracaoPendente, c.bits);
    }
}

// Ticks the two hidden boxes and expects no pending bit from them, and presets a tree period that
// Para must leave alone.
TEST(CamposFiltroMapaResumo, HiddenBoxesTakeNoPartAndTheTreePeriodStays) {
    CamposFiltroMapaResumo campos;
    campos.estoque = true;
    campos.financeiro = true;
    campos.dataInicial = 20260101;
    campos.ecf = 3;
    FiltroMapaResumo f;
    f.DataTreeViewInicial = 20261201;
    campos.Para(f);
    EXPECT_EQ(f.IntegracaoPendente, 0u);
    EXPECT_EQ(f.DataInicial, 20260101u);
    EXPECT_EQ(f.PonteiroECF, 3u);
    EXPECT_EQ(f.DataTreeViewInicial, 20261201u);
    EXPECT_TRUE(f.Ativo());
}

class PerfilFiltro : public ::testing::Test {
protected:
    // The variable is set before each test body and removed after it, so the setting does not leak
    // into other tests.
    void SetUp() override { setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1); }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    PastaTemporaria pasta;
    PerfilPrograma perfil{"Mapas Resumo"};
};

TEST_F(PerfilFiltro, FiveKeysKeptOnlyWithManterFiltro) {
    FiltroMapaResumo f;
    f.PonteiroFilial = 1;
    f.PonteiroECF = 2;
    f.DataInicial = 20260101;
    f.DataFinal = 20261231;
    f.IntegracaoPendente = 6;
    // Set here but not written by Grava, which is why the filter read back has 0 for it.
    f.DataTreeViewInicial = 20260301;
    f.ManterFiltro = true;
    f.Grava(perfil);
    EXPECT_EQ(perfil.LeInteiro("Filtro", "ulPonteiroFilial"), 1);
    EXPECT_EQ(perfil.LeInteiro("Filtro", "ulIntegracaoPendente"), 6);
    FiltroMapaResumo lido;
    lido.Le(perfil);
    EXPECT_EQ(lido.PonteiroECF, 2u);
    EXPECT_EQ(lido.DataFinal, 20261231u);
    EXPECT_EQ(lido.DataTreeViewInicial, 0u);
    EXPECT_TRUE(lido.ManterFiltro);

    f.ManterFiltro = false;
    f.Grava(perfil);
    // Grava must have replaced the values stored above with zeros. Reading them as text demands a
    // stored "0", not merely something that converts to zero.
    for (const char* chave : {"ulPonteiroFilial", "ulPonteiroECF", "ulDataInicial", "ulDataFinal",
                              "ulIntegracaoPendente"}) {
        EXPECT_EQ(perfil.LeTexto("Filtro", chave), "0") << chave;
    }
    lido.Le(perfil);
    EXPECT_FALSE(lido.ManterFiltro);
    EXPECT_FALSE(lido.Ativo());
}

}  // namespace
