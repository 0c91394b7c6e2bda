/*
 * Runs the focus walks of navegacao over an in-memory tree, so no window is needed. The fixture
 * links one dialog, a tab control with three pages and their stops; a test alters that tree,
 * starts a walk from a given stop and compares the name of the node that comes back. Walks also
 * change the selected page in the tab control's CQHPastas, so several tests compare that too.
 * Because the selection outlives a call, the order of calls on one tree matters.
 */
#include "vbtelas/kit/NavegacaoFoco.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vbtelas/kit/QHPastas.h"

namespace {

// A window tree in memory: containers hold stops; a tab control holds pages.
class No : public NoFoco {
public:
    explicit No(std::string nome) : nome(std::move(nome)) {}
    std::vector<NoFoco*> Paradas() override { return paradas; }
    CQHPastas* Pastas() override { return pastas.get(); }
    NoFoco* Pagina(int i) override {
        // An index out of range, such as the negative one of a control with no page selected,
        // gives null, which ProximaParada accepts as a container without stops.
        return i >= 0 && i < static_cast<int>(paginas.size()) ? paginas[i] : nullptr;
    }
    NoFoco* ControlePastas() override { return controle; }
    NoFoco* Container() override { return container; }

    std::string nome;
    std::vector<NoFoco*> paradas;
    std::unique_ptr<CQHPastas> pastas;
    std::vector<NoFoco*> paginas;
    NoFoco* controle = nullptr;
    NoFoco* container = nullptr;
};

// dialog: edit, tabs(page0: a0 a1 | page1: b0 b1 | page2: c0), ok
class Arvore {
public:
    // The nodes point at each other by raw address, so the tree must stay where it was built.
    Arvore() {
        dialogo.paradas = {&edit, &tabs, &ok};
        tabs.pastas = std::make_unique<CQHPastas>();
        tabs.container = &dialogo;
        for (No* p : {&pag0, &pag1, &pag2}) {
            // The count before the insertion is 0, 1 and 2 in turn, which keeps the page numbers
            // equal to the positions in paginas.
            tabs.pastas->IncluiPasta(tabs.pastas->GetQuantidade());
            tabs.paginas.push_back(p);
            p->controle = &tabs;
        }
        pag0.paradas = {&a0, &a1};
        pag1.paradas = {&b0, &b1};
        pag2.paradas = {&c0};
    }
    No dialogo{"dialogo"}, edit{"edit"}, tabs{"tabs"}, ok{"ok"};
    No pag0{"pag0"}, pag1{"pag1"}, pag2{"pag2"};
    No a0{"a0"}, a1{"a1"}, b0{"b0"}, b1{"b1"}, c0{"c0"};
};

// The cast holds because the nodes of these tests are all of type No; null gets a name of its own
// so that a failed comparison stays readable.
std::string Nome(NoFoco* n) { return n ? static_cast<No*>(n)->nome : "nenhum"; }

TEST(NavegacaoFoco, DialogWalkEntersTheTabControlBothWays) {
    Arvore a;
    a.tabs.pastas->HabilitaPasta(0, false);
    // From edit (0) the next stop is tabs (1); page 0 is disabled, so page 1 is selected and its
    // first stop returned.
    EXPECT_EQ(Nome(navegacao::TrocarFocoDialogo(&a.dialogo, &a.edit, false)), "b0");
    EXPECT_EQ(a.tabs.pastas->PegaPastaSelecionada(), 1);
    // Backward from ok the index is (2 + 3 - 1) % 3 = 1, again tabs, now entered by its last page
    // and last stop.
    EXPECT_EQ(Nome(navegacao::TrocarFocoDialogo(&a.dialogo, &a.ok, true)), "c0");
    EXPECT_EQ(a.tabs.pastas->PegaPastaSelecionada(), 2);
    // Both ends wrap in the dialog: (2 + 1) % 3 = 0 gives edit, and (0 + 2) % 3 = 2 gives ok.
    EXPECT_EQ(Nome(navegacao::TrocarFocoDialogo(&a.dialogo, &a.ok, false)), "edit");
    EXPECT_EQ(Nome(navegacao::TrocarFocoDialogo(&a.dialogo, &a.edit, true)), "ok");
}

TEST(NavegacaoFoco, PageWalkTable) {
    struct Caso {
        int pagina;
        const char* foco;
        bool anterior;
        const char* alvo;
        int selecionada;
    } casos[] = {
        {0, "a0", false, "a1", 0},  {0, "a1", false, "b0", 1},   {1, "b1", false, "c0", 2},
        {2, "c0", false, "ok", 2},  {1, "b0", true, "a1", 0},    {0, "a0", true, "edit", 0},
        {1, "b1", true, "b0", 1},
    };
    for (const auto& c : casos) {
        // A fresh tree for each row keeps the page selected by one case out of the next.
        Arvore a;
        a.tabs.pastas->SelecionaPasta(c.pagina);
        No* pagina = static_cast<No*>(a.tabs.Pagina(c.pagina));
        NoFoco* foco = nullptr;
        // The focus is looked up only on the starting page; a name missing there would leave null,
        // and the walk would start at an end of the page.
        for (NoFoco* p : pagina->paradas)
            if (Nome(p) == c.foco) foco = p;
        EXPECT_EQ(Nome(navegacao::TrocarFocoPagina(pagina, foco, c.anterior)), c.alvo)
            << c.foco << (c.anterior ? " back" : " forward");
        EXPECT_EQ(a.tabs.pastas->PegaPastaSelecionada(), c.selecionada) << c.foco;
    }
}

TEST(NavegacaoFoco, DisabledPagesAreSkippedWhenLeavingAPage) {
    Arvore a;
    a.tabs.pastas->HabilitaPasta(1, false);
    EXPECT_EQ(Nome(navegacao::TrocarFocoPagina(&a.pag0, &a.a1, false)), "c0");
    // This walk starts with page 2 selected by the call before it; swapping the two calls would
    // change what is tested.
    EXPECT_EQ(Nome(navegacao::TrocarFocoPagina(&a.pag2, &a.c0, true)), "a1");
}

TEST(NavegacaoFoco, EmptyContainersGiveNothingOrTheTabControl) {
    No vazio("vazio");
    EXPECT_EQ(navegacao::ProximaParada(&vazio, nullptr, false), nullptr);
    Arvore a;
    // Page 0 is empty but still enabled, so it is selected, offers no stop, and the tab control
    // itself takes the focus.
    a.pag0.paradas.clear();
    EXPECT_EQ(Nome(navegacao::TrocarFocoDialogo(&a.dialogo, &a.edit, false)), "tabs");
}

}  // namespace
