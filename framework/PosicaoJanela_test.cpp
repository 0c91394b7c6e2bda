/*
 * Checks that a placement survives formatting and reading, that damaged text is refused, how
 * splitter names are built, and that profile values are stored per application title.
 */
#include "framework/PosicaoJanela.h"

#include <gtest/gtest.h>

#include "test/support/PastaTemporaria.h"

namespace {

TEST(PosicaoJanela, NormalWindowText) {
    PosicaoJanela p;
    p.esquerda = 10;
    p.topo = 10;
    p.direita = 600;
    p.base = 400;
    EXPECT_EQ(FormataPosicaoJanela(p), "0,1,-1,-1,-1,-1,10,10,600,400");
    const auto lida = LePosicaoJanela("0,3,-1,-1,-1,-1,10,20,600,400");
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->mostrar, 3u);
    EXPECT_EQ(lida->topo, 20);
    EXPECT_EQ(lida->base, 400);
}

TEST(PosicaoJanela, DamagedTextIsNotAPlacement) {
    // The last text holds nine numbers, one short of the ten a placement needs.
    for (const char* texto : {"", "0,1,2", "abc", "0,1,-1,-1,-1,-1,10,10,600"})
        EXPECT_FALSE(LePosicaoJanela(texto)) << texto;
}

TEST(PosicaoJanela, SplitterNames) {
    EXPECT_EQ(NomeDivisor(0, 'x'), "Splitter-0-x");
    EXPECT_EQ(NomeDivisor(1, 'y'), "Splitter-1-y");
}

TEST(PerfilPrograma, KeyedByTheApplicationTitle) {
    PastaTemporaria pasta;
    // Set before the first read, so that the empty text and the 0 expected below come from a fresh
    // folder.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    PerfilPrograma perfil("Documentos Emitidos");
    EXPECT_EQ(perfil.LeTexto("Settings", "Janela"), "");
    EXPECT_EQ(perfil.LeInteiro("Splitter", "Splitter-0-x"), 0);
    ASSERT_TRUE(perfil.GravaTexto("Settings", "Janela", "0,1,-1,-1,-1,-1,1,2,3,4"));
    ASSERT_TRUE(perfil.GravaInteiro("Splitter", "Splitter-0-x", 150));
    // A second object with the same title must find the value, which proves it was stored and not
    // just kept in the first object.
    EXPECT_EQ(PerfilPrograma("Documentos Emitidos").LeTexto("Settings", "Janela"),
              "0,1,-1,-1,-1,-1,1,2,3,4");
    EXPECT_EQ(PerfilPrograma("Outro").LeTexto("Settings", "Janela"), "");
    EXPECT_EQ(perfil.LeInteiro("Splitter", "Splitter-0-x"), 150);
    unsetenv("VB_REGISTRY");
}

}  // namespace
