/*
 * Checks the page rules without a window, through a derived class that records each selection
 * reported to it. Building it with pages already selects page 0, so the tests start from there and
 * the record begins with 0.
 */
#include "vbtelas/kit/QHPastas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PastasTeste : public CQHPastas {
public:
    explicit PastasTeste(int n) {
        // The calls reach the override below because the object is already a PastasTeste in its
        // own constructor body.
        for (int i = 0; i < n; ++i) IncluiPasta(i);
    }
    std::vector<int> mudancas;

protected:
    void OnSelecao(int, int nova) override { mudancas.push_back(nova); }
};

TEST(CQHPastas, SelecionaPastaOrdemWithDisabledPagesTable) {
    // Five pages, 0 and 3 disabled; the selection starts at `de`.
    struct Caso {
        int de, ordem;
        bool achou;
        int fica;
    } casos[] = {
        {2, ORDEM_PRIMEIRA, true, 1}, {2, ORDEM_ULTIMA, true, 4}, {2, ORDEM_PROXIMA, true, 4},
        {2, ORDEM_ANTERIOR, true, 1}, {1, ORDEM_ANTERIOR, false, 1}, {4, ORDEM_PROXIMA, false, 4},
        {2, 0, false, 2},             {2, 5, false, 2},
    };
    for (const auto& c : casos) {
        PastasTeste p(5);
        // Selected before pages are disabled, so the start is the one the row names. From 2, the
        // next order skips 3 and lands on 4; orders 0 and 5 are unknown and change nothing.
        p.SelecionaPasta(c.de);
        p.HabilitaPasta(0, false);
        p.HabilitaPasta(3, false);
        EXPECT_EQ(p.SelecionaPastaOrdem(c.ordem), c.achou) << c.de << " " << c.ordem;
        EXPECT_EQ(p.PegaPastaSelecionada(), c.fica) << c.de << " " << c.ordem;
    }
}

TEST(CQHPastas, SelectingADisabledPageGoesOnInTheRequestsDirection) {
    PastasTeste p(5);
    p.HabilitaPasta(2, false);
    EXPECT_EQ(p.SelecionaPasta(2), 0);  // after the selected one: next enabled beyond
    EXPECT_EQ(p.PegaPastaSelecionada(), 3);
    p.HabilitaPasta(4, false);
    p.HabilitaPasta(3, false);
    p.SelecionaPasta(1);
    // Page 4 is disabled and the search upwards runs off the end at 5.
    EXPECT_EQ(p.SelecionaPasta(4), -1);  // none beyond: stays
    EXPECT_EQ(p.PegaPastaSelecionada(), 1);
    EXPECT_EQ(p.SelecionaPasta(1), 1);  // already selected: nothing changes
}

TEST(CQHPastas, DeletingMovesTheFlagsDownAndThirtyIsTheLimit) {
    PastasTeste p(5);
    p.HabilitaPasta(3, false);
    ASSERT_TRUE(p.RemovePasta(2));
    // The flag of old page 3 now sits at 2, and that of old page 4 at 3.
    EXPECT_EQ(p.TaHabilitado(2), 0);
    EXPECT_EQ(p.TaHabilitado(3), 1);
    EXPECT_EQ(p.GetQuantidade(), 4);

    PastasTeste cheia(30);
    EXPECT_FALSE(cheia.IncluiPasta(30));
    EXPECT_EQ(cheia.GetQuantidade(), 30);
    // An index past the array counts as disabled.
    EXPECT_EQ(cheia.TaHabilitado(30), 0);
}

TEST(CQHPastas, DisablingTheSelectedPageMovesOnlyWithAnOrder) {
    PastasTeste p(3);
    p.SelecionaPasta(1);
    // Without an order the selection stays on the disabled page; the page is enabled again below
    // to try the form with an order.
    p.HabilitaPasta(1, false);
    EXPECT_EQ(p.PegaPastaSelecionada(), 1);
    p.HabilitaPasta(1, true);
    p.HabilitaPasta(1, false, ORDEM_PROXIMA);
    EXPECT_EQ(p.PegaPastaSelecionada(), 2);
}

TEST(CQHPastas, PageTurningWrapsOnlyWhenCircular) {
    PastasTeste p(3);
    p.HabilitaPasta(0, false);
    p.SelecionaPasta(2);
    EXPECT_FALSE(p.TrocaPasta(false, false));
    // Nothing follows page 2, so the turn wraps to the first enabled page, which is 1 because 0 is
    // disabled.
    EXPECT_TRUE(p.TrocaPasta(false, true));
    EXPECT_EQ(p.PegaPastaSelecionada(), 1);
    EXPECT_TRUE(p.TrocaPasta(true, true));
    EXPECT_EQ(p.PegaPastaSelecionada(), 2);
    // The start, the request for 2 and the two wrapped turns; the turn that failed left no entry.
    EXPECT_EQ(p.mudancas, (std::vector<int>{0, 2, 1, 2}));
}

}  // namespace
