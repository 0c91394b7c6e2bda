// The sale screen's picture column, grid and status line on forms larger and
// smaller than the design (the till's 800 x 600 screen among them).

#include "vbcaixa/logica/DistribuicaoTelaVenda.h"

#include <gtest/gtest.h>

namespace {

using area_janela::Retangulo;
using area_janela::Tamanho;
using distribuicao_venda::Distribui;
using distribuicao_venda::Pecas;

// The design at 2 pixels a dialog unit across, about 2.13 down.
const Pecas kDesenho{{14, 15, 240, 191},
                     {14, 217, 240, 191},
                     {268, 15, 756, 357},
                     {268, 381, 756, 30},
                     {320, 554, 270, 30}};
const Tamanho kForma{1038, 640};
// The buttons' row as designed: "Vender" first.
const Retangulo kVender{524, 594, 140, 38};

// The buttons' row where the anchors put it on a form of that size.
Retangulo Botoes(const Tamanho& forma) {
    return {kVender.x + forma.largura - kForma.largura, kVender.y + forma.altura - kForma.altura,
            kVender.largura, kVender.altura};
}

int Direita(const Retangulo& r) { return r.x + r.largura; }
int Base(const Retangulo& r) { return r.y + r.altura; }

TEST(DistribuicaoTelaVenda, DesignAndLargerFormsKeepTheDesignedColumn) {
    EXPECT_EQ(Distribui(kDesenho, kForma, kForma, kVender), kDesenho);
    const Pecas maior = Distribui(kDesenho, kForma, {1138, 700}, Botoes({1138, 700}));
    EXPECT_EQ(maior.figura, kDesenho.figura);
    EXPECT_EQ(maior.logo, kDesenho.logo);
    EXPECT_EQ(maior.grade, (Retangulo{268, 15, 856, 417}));
    EXPECT_EQ(maior.status, (Retangulo{268, 441, 856, 30}));
    EXPECT_EQ(maior.nomeLocal, (Retangulo{320, 614, 370, 30}));
}

// Forms smaller across, down or both: nothing overlaps, the status line
// spans the form, the pictures keep their proportions and the grid meets
// the form's right margin as designed.
TEST(DistribuicaoTelaVenda, SmallerFormsCloseTheColumnUpAboveTheStatusLine) {
    const Tamanho formas[] = {{800, 518}, {800, 640}, {1024, 640}, {1038, 500}, {800, 450}};
    for (const Tamanho& forma : formas) {
        SCOPED_TRACE(std::to_string(forma.largura) + "x" + std::to_string(forma.altura));
        const Pecas q = Distribui(kDesenho, kForma, forma, Botoes(forma));
        const int dx = forma.largura - kForma.largura;
        const int dy = forma.altura - kForma.altura;
        EXPECT_EQ(q.status, (Retangulo{14, 381 + dy, Direita(kDesenho.grade) + dx - 14, 30}));
        EXPECT_EQ(q.figura.x, 14);
        EXPECT_EQ(q.figura.y, 15);
        EXPECT_LE(q.figura.altura, 191);
        EXPECT_NEAR(q.figura.largura * 191, q.figura.altura * 240, 240);
        EXPECT_EQ(q.logo.largura, q.figura.largura);
        EXPECT_EQ(q.logo.altura, q.figura.altura);
        EXPECT_EQ(q.logo.y - Base(q.figura), 217 - Base(kDesenho.figura));
        // Above the status line, with the designed gap under the grid.
        EXPECT_LE(Base(q.logo), q.status.y - 9);
        EXPECT_EQ(Base(q.grade), q.status.y - 9);
        EXPECT_EQ(q.grade.x, Direita(q.figura) + 14);
        EXPECT_EQ(Direita(q.grade), Direita(kDesenho.grade) + dx);
        EXPECT_EQ(q.grade.y, 15);
        // The location's name from the left margin to the buttons, level
        // with them.
        EXPECT_EQ(q.nomeLocal, (Retangulo{14, Botoes(forma).y + 4, Botoes(forma).x - 14 - 14, 30}));
    }
}

TEST(DistribuicaoTelaVenda, TheTillsScreenGivesTheGridTheColumnsWidth) {
    // The till's frame on 800 x 600 leaves a form of about 800 x 518.
    const Pecas p = Distribui(kDesenho, kForma, {800, 518}, Botoes({800, 518}));
    EXPECT_EQ(p.status.y, 259);
    EXPECT_EQ(p.figura.altura, (259 - 9 - 15 - 11) / 2);
    EXPECT_EQ(Direita(p.grade), 786);
    EXPECT_GT(p.grade.largura, kDesenho.grade.largura + (800 - 1038));
}

// A form too short for any column leaves empty pictures, never negative
// sizes.
TEST(DistribuicaoTelaVenda, NoRoomLeavesEmptyPictures) {
    const Pecas p = Distribui(kDesenho, kForma, {400, 200}, Botoes({400, 200}));
    EXPECT_EQ(p.figura.altura, 0);
    EXPECT_EQ(p.figura.largura, 0);
    EXPECT_EQ(p.logo.altura, 0);
    EXPECT_GE(p.grade.altura, 0);
    EXPECT_EQ(p.grade.x, 14 + 14);
    EXPECT_EQ(p.nomeLocal.largura, 0);
}

}  // namespace
