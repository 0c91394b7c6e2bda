/*
 * Checks the three-state rules on a tree kept in two maps, one for states and one for parents. The
 * test class answers the structural hooks from those maps, vetoes the items listed in vetados and
 * records in depois each item whose change went through. The fixture builds the same five-item
 * tree for each test.
 */
#include "vbtelas/kit/LogicaArvoreMarcada.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

// An in-memory tree: items are ints (as handles), 0 the top.
class ArvoreTeste : public LogicaArvoreMarcada {
public:
    int Novo(int pai, int estado = 0) {
        // Numbers start at 1, because 0 is the null handle that ends the walk to the top.
        const int n = static_cast<int>(estados.size()) + 1;
        estados[n] = estado;
        pais[n] = pai;
        // Runs after both maps are filled, as the recomputation finds the new item through its
        // parent entry.
        if (pai) RecalculaAscendentes(H(pai));
        return n;
    }
    void Remove(int n) {
        const int pai = pais[n];
        // Children go first. The recursive call erases entries from the map being walked, so the
        // search restarts from the beginning after each one.
        for (auto it = pais.begin(); it != pais.end();)
            it = it->second == n ? (Remove(it->first), pais.begin()) : std::next(it);
        pais.erase(n);
        estados.erase(n);
        if (pai) RecalculaAscendentes(H(pai));
    }
    int E(int n) { return Estado(H(n)); }
    static Item H(int n) { return reinterpret_cast<Item>(static_cast<intptr_t>(n)); }
    static int N(Item i) { return static_cast<int>(reinterpret_cast<intptr_t>(i)); }

    std::set<int> vetados;
    std::vector<int> depois;

protected:
    Item Pai(Item item) override { return H(pais[N(item)]); }
    std::vector<Item> Filhos(Item item) override {
        std::vector<Item> f;
        for (const auto& [n, p] : pais)
            if (p == N(item)) f.push_back(H(n));
        return f;
    }
    int Estado(Item item) override { return estados[N(item)]; }
    void DefineEstado(Item item, int estado) override { estados[N(item)] = estado; }
    bool BeforeSetCheck(Item item, int, int) override { return !vetados.count(N(item)); }
    void AfterSetCheck(Item item, int, int) override { depois.push_back(N(item)); }

private:
    std::map<int, int> estados;
    std::map<int, int> pais;
};

class LogicaArvoreMarcadaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root holds meio and irmao, and meio holds f1 and f2, all unchecked at first.
        raiz = a.Novo(0);
        meio = a.Novo(raiz);
        f1 = a.Novo(meio);
        f2 = a.Novo(meio);
        irmao = a.Novo(raiz);
    }
    ArvoreTeste a;
    int raiz = 0, meio = 0, f1 = 0, f2 = 0, irmao = 0;
};

TEST_F(LogicaArvoreMarcadaTest, ParentsFollowTheirChildren) {
    a.SetCheck(ArvoreTeste::H(f1), 1);
    EXPECT_EQ(a.E(meio), 2);
    EXPECT_EQ(a.E(raiz), 2);
    a.SetCheck(ArvoreTeste::H(f2), 1);
    EXPECT_EQ(a.E(meio), 1);
    EXPECT_EQ(a.E(raiz), 2);  // the sibling is unchecked
    a.SetCheck(ArvoreTeste::H(irmao), 1);
    EXPECT_EQ(a.E(raiz), 1);
    a.SetCheck(ArvoreTeste::H(f1), 0);
    a.SetCheck(ArvoreTeste::H(f2), 0);
    EXPECT_EQ(a.E(meio), 0);
    EXPECT_EQ(a.E(raiz), 2);
}

TEST_F(LogicaArvoreMarcadaTest, TogglingAPartlyCheckedItemUnchecksItsSubtree) {
    a.SetCheck(ArvoreTeste::H(f1), 1);
    ASSERT_EQ(a.E(raiz), 2);
    // The root is at 2, and anything but unchecked toggles to 0, so it takes two toggles to check
    // the whole tree.
    a.ToogleItemCheckState(ArvoreTeste::H(raiz));
    for (int n : {raiz, meio, f1, f2, irmao}) EXPECT_EQ(a.E(n), 0) << n;
    a.ToogleItemCheckState(ArvoreTeste::H(raiz));
    for (int n : {raiz, meio, f1, f2, irmao}) EXPECT_EQ(a.E(n), 1) << n;
}

TEST_F(LogicaArvoreMarcadaTest, PartlyCheckedReachesTheSubtreeOnlyWhenForced) {
    // Unforced, the 2 is written to meio and passed up to the root, though both leaves are still
    // unchecked.
    a.SetCheck(ArvoreTeste::H(meio), 2, false);
    EXPECT_EQ(a.E(meio), 2);
    EXPECT_EQ(a.E(raiz), 2);
    EXPECT_EQ(a.E(f1), 0);
    a.SetCheck(ArvoreTeste::H(meio), 2, true);
    EXPECT_EQ(a.E(f1), 2);
    EXPECT_EQ(a.E(f2), 2);
    EXPECT_EQ(a.E(irmao), 0);
}

TEST_F(LogicaArvoreMarcadaTest, VetoedChildKeepsItsStateButItsChildrenFollow) {
    const int neto = a.Novo(f1);
    a.vetados.insert(f1);
    // Building the tree already recorded changes through the recomputations, so the record is
    // emptied before the call under test.
    a.depois.clear();
    a.SetCheck(ArvoreTeste::H(meio), 1);
    EXPECT_EQ(a.E(f1), 0);
    EXPECT_EQ(a.E(neto), 1);
    EXPECT_EQ(a.E(f2), 1);
    EXPECT_EQ(std::count(a.depois.begin(), a.depois.end(), f1), 0);
    EXPECT_FALSE(a.GetApplyChangeToChildren());
}

TEST_F(LogicaArvoreMarcadaTest, InsertingAndDeletingRecomputeTheParent) {
    a.SetCheck(ArvoreTeste::H(meio), 1);
    ASSERT_EQ(a.E(meio), 1);
    // The new item starts unchecked beside two checked ones, which makes meio partly checked;
    // removing it leaves 1 and 1 again.
    const int novo = a.Novo(meio);
    EXPECT_EQ(a.E(meio), 2);
    a.Remove(novo);
    EXPECT_EQ(a.E(meio), 1);
}

}  // namespace
