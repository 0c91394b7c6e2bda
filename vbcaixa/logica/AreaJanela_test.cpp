#include "vbcaixa/logica/AreaJanela.h"

#include <gtest/gtest.h>

namespace {

using area_janela::AjustaNaArea;
using area_janela::ClienteNaArea;
using area_janela::Retangulo;
using area_janela::Tamanho;

// A 1024 x 768 screen with a 24-pixel panel at the top.
constexpr Retangulo kArea{0, 24, 1024, 744};

TEST(AreaJanela, WindowIsMovedAndShrunkIntoTheWorkArea) {
    struct Caso {
        const char* nome;
        Retangulo janela;
        Retangulo esperado;
    };
    const Caso casos[] = {
        // The first run's default placement fits as it is (below the panel).
        {"default", {10, 10, 590, 390}, {10, 24, 590, 390}},
        {"inside", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"wider than the screen", {10, 30, 1300, 500}, {0, 30, 1024, 500}},
        {"taller than the screen", {10, 30, 500, 900}, {10, 24, 500, 744}},
        {"right edge off the screen", {800, 100, 600, 400}, {424, 100, 600, 400}},
        {"left of the screen", {-300, 100, 600, 400}, {0, 100, 600, 400}},
        {"below the screen", {100, 700, 600, 400}, {100, 368, 600, 400}},
    };
    for (const Caso& c : casos) EXPECT_EQ(AjustaNaArea(c.janela, kArea), c.esperado) << c.nome;
}

TEST(AreaJanela, SecondDisplayKeepsItsOwnOrigin) {
    const Retangulo segunda{1920, 0, 1280, 1024};
    EXPECT_EQ(AjustaNaArea({1800, 50, 1500, 600}, segunda), (Retangulo{1920, 50, 1280, 600}));
}

TEST(AreaJanela, EmptyAreaLeavesTheWindow) {
    const Retangulo janela{-5, 3000, 5000, 10};
    EXPECT_EQ(AjustaNaArea(janela, {0, 0, 0, 0}), janela);
    EXPECT_EQ(ClienteNaArea({900, 600}, {10, 80}, {0, 0, 0, 768}), (Tamanho{900, 600}));
}

TEST(AreaJanela, ClientSizeLeavesRoomForTheDecorations) {
    // The sale screen wants more than the screen gives: it gets what is left.
    EXPECT_EQ(ClienteNaArea({1100, 700}, {10, 90}, kArea), (Tamanho{1014, 654}));
    // A size that fits is kept.
    EXPECT_EQ(ClienteNaArea({900, 520}, {10, 90}, kArea), (Tamanho{900, 520}));
    // Decorations larger than the area never give a negative size.
    EXPECT_EQ(ClienteNaArea({900, 520}, {2000, 900}, kArea), (Tamanho{0, 0}));
}

}  // namespace
