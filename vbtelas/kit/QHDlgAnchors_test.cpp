/*
 * Checks the layout arithmetic of CQHDlgAnchors and CLayoutManager on plain rectangles, and how
 * both treat absent parents and ids, without creating a window.
 */
#include "vbtelas/kit/QHDlgAnchors.h"

#include <gtest/gtest.h>

#include "vbtelas/kit/LayoutManager.h"

namespace {

// Flags 12 (bottom and right) move the control by the full growth, from 100,50 to 160,90; 15 keeps
// the corner and stretches 80 by 20 to 140 by 60.
TEST(CQHDlgAnchors, AnchorsGrownThenShrunkTable) {
    const wxRect antiga(0, 0, 400, 300), nova(0, 0, 460, 340);  // +60 wide, +40 high
    const wxRect controle(100, 50, 80, 20);
    struct Caso {
        uint32_t ancoras;
        wxRect crescido;
    } casos[] = {
        {15, wxRect(100, 50, 140, 60)}, {12, wxRect(160, 90, 80, 20)},
        {6, wxRect(100, 90, 80, 20)},   {10, wxRect(100, 50, 140, 20)},
        {14, wxRect(100, 90, 140, 20)}, {5, wxRect(100, 50, 80, 60)},
        {3, wxRect(100, 50, 80, 20)},   {4, wxRect(100, 90, 80, 20)},
        {8, wxRect(160, 50, 80, 20)},   {0, wxRect(100, 50, 80, 20)},
    };
    for (const auto& c : casos) {
        const wxRect r = CQHDlgAnchors::Reposiciona(controle, c.ancoras, antiga, nova);
        EXPECT_EQ(r, c.crescido) << c.ancoras;
        // Shrinking back must restore the starting rectangle, so no flag combination here may lose
        // a pixel on the way.
        EXPECT_EQ(CQHDlgAnchors::Reposiciona(r, c.ancoras, nova, antiga), controle) << c.ancoras;
    }
}

TEST(CQHDlgAnchors, RefreshWithoutParentDoesNothing) {
    CQHDlgAnchors ancoras;
    ancoras.SetAnchor(10u, 15);
    ancoras.Refresh();
    EXPECT_TRUE(ancoras.GetLista().empty());
    EXPECT_EQ(ancoras.GetParent(), nullptr);
}

// The parent's right edge is -4 + 508 = 504 and the control's is 460, a distance of 44. Asking for
// 40 moves it 4 to the right, or widens it from 60 to 64 when stretching. A distance of -1 leaves
// that axis alone.
TEST(CLayoutManager, DistancesKeptMovedOrStretched) {
    const wxRect pai(-4, -4, 508, 408);  // outer frame, client origin 4 in
    const wxRect controle(400, 350, 60, 20);
    REG_LAYOUT_ZVLIBEX move{40, 30, 0, 7};
    EXPECT_EQ(CLayoutManager::ReposicionaRetangulo(move, pai, controle), wxRect(404, 354, 60, 20));
    REG_LAYOUT_ZVLIBEX estica{40, -1, 1, 7};
    EXPECT_EQ(CLayoutManager::ReposicionaRetangulo(estica, pai, controle), wxRect(400, 350, 64, 20));
}

TEST(CLayoutManager, ChangeOfAMissingIdAndLeftOfAnUnknownReferenceDoNothing) {
    CLayoutManager layout;
    layout.Add(10, 10, 0, 1);
    REG_LAYOUT_ZVLIBEX outro{1, 2, 1, 9};
    layout.Altera(5, outro);
    layout.AddAEsquerdaDe(5, 4, 0, 6);
    REG_LAYOUT_ZVLIBEX lido;
    EXPECT_FALSE(layout.GetLayout(6, lido));
    ASSERT_TRUE(layout.GetLayout(1, lido));
    EXPECT_EQ(lido.distanciaDireita, 10);
    // The replacement carries its own id, so entry 1 becomes entry 9 in the same position.
    layout.Altera(1, outro);
    EXPECT_EQ(layout.GetPosicaoControle(1), -1);
    EXPECT_EQ(layout.GetPosicaoControle(9), 0);
}

}  // namespace
