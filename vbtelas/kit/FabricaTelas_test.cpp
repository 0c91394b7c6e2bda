/*
 * Checks that a maker gets the caller's context and its result comes back, that an id without a
 * maker gives nothing or a warning, and that makers can nest. The table is shared by the whole
 * process, so tests that register makers remove them at the end.
 */
#include "vbtelas/kit/FabricaTelas.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"

namespace {

TEST(CFabricaTelas, RegisteredMakerGetsTheContextAndItsResultComesBack) {
    ContextoTela recebido;
    CFabricaTelas::Registra(IDD_MENU_FISCAL, [&](const ContextoTela& c) {
        recebido = c;
        return IDOK;
    });
    ContextoTela contexto;
    contexto.empresa = "EMP01";
    contexto.usuario = 3;
    contexto.sessao = 9;
    EXPECT_TRUE(CFabricaTelas::Existe(IDD_MENU_FISCAL));
    EXPECT_EQ(CFabricaTelas::Abre(IDD_MENU_FISCAL, contexto), IDOK);
    EXPECT_EQ(recebido.empresa, "EMP01");
    EXPECT_EQ(recebido.usuario, 3u);
    EXPECT_EQ(recebido.sessao, 9);
    // The maker holds recebido by reference, so it must leave the table before this test's locals
    // go.
    CFabricaTelas::Registra(IDD_MENU_FISCAL, {});
    EXPECT_FALSE(CFabricaTelas::Existe(IDD_MENU_FISCAL));
}

TEST(CFabricaTelas, UnregisteredScreenIsNothingOrAPlainWarning) {
    ApresentadorFalso apresentador;
    EXPECT_EQ(CFabricaTelas::Abre(99999, {}), std::nullopt);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(CFabricaTelas::AbreOuAvisa(99999, {}), IDCANCEL);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].estilo, MB_OK | MB_ICONWARNING);
}

TEST(CFabricaTelas, AMakerMayOpenAnotherScreen) {
    // Maker 1 calls Abre while its own Abre is still running, which would deadlock if the mutex
    // were held; 41 + 1 gives 42.
    CFabricaTelas::Registra(1, [](const ContextoTela& c) { return *CFabricaTelas::Abre(2, c) + 1; });
    CFabricaTelas::Registra(2, [](const ContextoTela&) { return 41; });
    EXPECT_EQ(CFabricaTelas::Abre(1, {}), 42);
    CFabricaTelas::Registra(1, {});
    CFabricaTelas::Registra(2, {});
}

}  // namespace
