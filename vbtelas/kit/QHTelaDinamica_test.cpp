/*
 * Checks the rectangle arithmetic of CQHTelaDinamica with plain numbers, and that null windows are
 * tolerated. No test creates a window.
 */
#include "vbtelas/kit/QHTelaDinamica.h"

#include <gtest/gtest.h>

namespace {

TEST(CQHTelaDinamica, KindsTable) {
    const wxRect referencia(10, 100, 200, 20);  // bottom 120
    const wxRect rotulo(30, 40, 60, 13);
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 1), wxRect(30, 126, 60, 13));
    // The label's bottom is 53 and must reach 120, so it moves down 67, from 40 to 107.
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 2), wxRect(30, 107, 60, 13));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 4), wxRect(30, 125, 60, 13));
    // The only kind that changes the height: 120 - 40 + 10 = 90, which puts the bottom at 130.
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 8), wxRect(30, 40, 60, 90));
    EXPECT_EQ(CQHTelaDinamica::NovaPosicao(rotulo, referencia, 3), rotulo);
}

TEST(CQHTelaDinamica, OtherKindsLeaveTheFieldAlone) {
    const wxRect referencia(100, 40, 80, 20);
    const wxRect campo(10, 100, 50, 13);
    // 3 and 5 are sums of valid kinds, there to show that kinds do not combine.
    for (uint8_t tipo : {0, 3, 5, 16, 255})
        EXPECT_EQ(CQHTelaDinamica::NovaPosicao(campo, referencia, tipo), campo) << int(tipo);
}

TEST(CQHTelaDinamica, RowsChainedFromEachOther) {
    // Each row the reference of the next: the rows keep 26 pixels apart
    // from wherever the first reference is.
    wxRect referencia(140, 30, 80, 21);
    wxRect linhas[] = {{55, 200, 50, 21}, {405, 10, 115, 21}, {10, 90, 60, 24}};
    for (wxRect& l : linhas) {
        l = CQHTelaDinamica::NovaPosicao(l, referencia, CQHTelaDinamica::ABAIXO_DO_TOPO);
        referencia = l;
    }
    // The tops go 30 + 26 = 56, then 82, then 108; the rows' own heights play no part.
    EXPECT_EQ(linhas[0].y, 56);
    EXPECT_EQ(linhas[1].y, 82);
    EXPECT_EQ(linhas[2].y, 108);
    EXPECT_EQ(linhas[2].height, 24);
}

// There is nothing to compare: the test passes if both calls return without using a null pointer.
TEST(CQHTelaDinamica, NullWindowsAreSkipped) {
    CQHTelaDinamica::MoveCampos({nullptr, nullptr}, wxRect(0, 0, 10, 10), 1);
    CQHTelaDinamica::RedimensionaTela(nullptr, nullptr);
}

}  // namespace
