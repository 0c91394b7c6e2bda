/*
 * Checks the write-once rule of the launcher's first placement: an empty profile gets text that
 * parses back to a normal window with corners (10, 10) and (600, 400), and a second call leaves a
 * stored placement alone.
 */
#include "vbpivo/logica/PosicaoPivo.h"

#include <gtest/gtest.h>

#include "framework/PosicaoJanela.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

TEST(PosicaoPivo, PrimeiroInicioAbreNormalDe10x10A600x400EDepoisGuardaAAnterior) {
    RegistroTeste registro;
    EXPECT_TRUE(GarantePosicaoInicial("RE RUR"));
    PerfilPrograma perfil("RE RUR");
    const auto posicao = LePosicaoJanela(perfil.LeTexto("Settings", "Janela"));
    ASSERT_TRUE(posicao.has_value());
    EXPECT_EQ(posicao->mostrar, SW_SHOWNORMAL_);
    EXPECT_EQ(posicao->esquerda, 10);
    EXPECT_EQ(posicao->topo, 10);
    EXPECT_EQ(posicao->direita, 600);
    EXPECT_EQ(posicao->base, 400);
    // A placement saved at the last exit stays.
    ASSERT_TRUE(perfil.GravaTexto("Settings", "Janela", "0,3,-1,-1,-1,-1,20,30,700,500"));
    // The stored text differs from the default in state and rectangle, so an overwrite would show
    // here.
    EXPECT_FALSE(GarantePosicaoInicial("RE RUR"));
    EXPECT_EQ(perfil.LeTexto("Settings", "Janela"), "0,3,-1,-1,-1,-1,20,30,700,500");
}

}  // namespace
