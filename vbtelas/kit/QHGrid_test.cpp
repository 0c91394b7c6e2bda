/*
 * Drives a CQHGrid subclass against a fake core whose fields the tests set and read directly:
 * columns, rows, selected ranges and timers. The tests up to the copy one build their own
 * GradeTeste beside a RegistroTeste, and those that look at columns call QHGridInitialUpdate
 * first, since it creates them. The selection, keyboard and type-ahead tests share a fixture that
 * skips that step and fills ten rows by hand. Core rows and columns count from 1 but column
 * descriptions from 0, so description 1 starts out as core column 2.
 */
#include "vbtelas/kit/QHGrid.h"

#include <gtest/gtest.h>

#include "plataforma/Registro.h"
#include "vbtelas/kit/ModeloEdit.h"
#include "vbtelas/kit/NucleoGradeFalso.h"
#include "vbtelas/kit/RegistroTeste.h"
#include "vbtelas/kit/TeclaNavegacao.h"

namespace {

// A grid of four described columns, the third always hidden, the fourth fixed.
class GradeTeste : public CQHGrid {
public:
    // The body runs once the members are built, so core already exists when its address goes to
    // the base. The profile name and the grid ID become the last two parts of the registry key.
    explicit GradeTeste(unsigned long colunas = 4) {
        SetGridCore(&core);
        SetNumeroColunas(colunas);
        SetGridID("GradeTeste");
        SetPerfilPrograma("Teste");
    }
    // Widths grow by 10 with the index (60, 70, 80, 90), so a width in an assertion tells which
    // description it came from. The check against 4 keeps i inside the five titles and leaves info
    // as received for higher values. "Nome" alone sets a minimum width, which ColumnRules relies
    // on.
    void GetInformacaoColuna(unsigned long i, CQHInformacaoColuna& info) override {
        static const char* titulos[] = {"Código", "Nome", "Interno", "Fixa", "Quinta"};
        if (i > 4) return;
        info.Titulo = titulos[i];
        info.Largura = 60 + 10 * static_cast<int>(i);
        info.Oculta = i == 2;
        info.Fixa = i == 3;
        if (i == 1) info.LarguraMinima = 30;
    }
    void OnLinhaSelecionada(long id) override { unicas.push_back(id); }
    // Copies the row list, so an entry keeps the selection as it stood at that call even after
    // later clicks change it.
    void OnLinhaSelecionada(long id, bool sel, const std::vector<uint32_t>* linhas) override {
        multiplas.push_back({id, sel, *linhas});
    }
    struct Aviso {
        long id;
        bool selecionada;
        std::vector<uint32_t> linhas;
    };
    NucleoGradeFalso core;
    std::vector<long> unicas;
    std::vector<Aviso> multiplas;
};

// Hiding does not erase the stored width: column 3 reports 0 through GetLarguraColuna while its
// entry in the core holds 60 + 10 * 2 = 80.
TEST(CQHGrid, DefaultLayout) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    ASSERT_EQ(g.core.GetNumColunas(), 4);
    EXPECT_EQ(g.core.GetTituloColuna(1), "Código");
    EXPECT_EQ(g.core.GetLarguraColuna(2), 70);
    EXPECT_EQ(g.core.GetLarguraColuna(3), 0);
    EXPECT_EQ(g.core.colunas[3].largura, 80);  // ready for when it is shown
    EXPECT_EQ(g.ChaveRegistro(), "Software\\ZV Revevuvo\\Teste\\GradeTeste");
}

// Both grids live under one RegistroTeste, so the second reads what the first saved. Values are
// named by description index and hold a zero-based position and a width. "Nome", description 1,
// was moved to the front and widened, giving "0, 200"; "Interno", description 2, keeps position 2
// and is saved with width 0 because it is hidden.
TEST(CQHGrid, LayoutRoundTrip) {
    RegistroTeste registro;
    {
        GradeTeste g;
        g.QHGridInitialUpdate();
        g.core.MoveColunas(2, 2, 1);  // "Nome" first
        g.core.SetLarguraColuna(1, 200);
        g.core.OcultaColuna(4, true);  // the user hid "Fixa"
        g.GravaRegistry();
    }
    EXPECT_EQ(*Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo\\Teste\\GradeTeste",
                                 "Coluna 1"),
              "0, 200");
    EXPECT_EQ(*Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo\\Teste\\GradeTeste",
                                 "Coluna 2"),
              "2, 0");
    GradeTeste g;
    g.QHGridInitialUpdate();
    EXPECT_EQ(g.core.GetTituloColuna(1), "Nome");
    EXPECT_EQ(g.core.GetLarguraColuna(1), 200);
    EXPECT_EQ(g.core.GetTituloColuna(2), "Código");
    EXPECT_EQ(g.core.GetLarguraColuna(4), 0);
    EXPECT_EQ(g.core.colunas[4].largura, 90);  // default width ready
}

// Each case breaks one rule of a saved layout: the count must match the described columns, and
// every column needs a readable position from 0 to 3 that no other column uses. One bad value
// rejects the whole layout. The saved widths are all 10, so finding 60 in column 1 shows the
// default was used.
TEST(CQHGrid, StaleOrBrokenLayoutGivesTheDefault) {
    const std::string chave = "Software\\ZV Revevuvo\\Teste\\GradeTeste";
    struct Caso {
        const char* nome;
        uint32_t quantidade;
        std::vector<std::string> colunas;
    } casos[] = {
        {"grown", 3, {"0, 10", "1, 10", "2, 10"}},
        {"negative position", 4, {"0, 10", "-1, 10", "1, 10", "2, 10"}},
        {"position past the end", 4, {"0, 10", "9, 10", "1, 10", "2, 10"}},
        {"position twice", 4, {"0, 10", "0, 10", "1, 10", "2, 10"}},
        {"unreadable", 4, {"0, 10", "x", "1, 10", "2, 10"}},
        {"missing", 4, {"0, 10", "1, 10", "2, 10"}},
    };
    for (const auto& c : casos) {
        // Built anew for each case: a "Coluna 3" left over from the case before would make the
        // last one fail for a repeated position instead of a missing value.
        RegistroTeste registro;
        Registro::GravaNumero(Colmeia::Usuario, chave, "Quantidade Colunas", c.quantidade);
        for (size_t i = 0; i < c.colunas.size(); ++i)
            Registro::GravaTexto(Colmeia::Usuario, chave, "Coluna " + std::to_string(i),
                                 c.colunas[i]);
        GradeTeste g;
        EXPECT_FALSE(g.LeRegistry()) << c.nome;
        g.QHGridInitialUpdate();
        EXPECT_EQ(g.core.GetTituloColuna(1), "Código") << c.nome;
        EXPECT_EQ(g.core.GetLarguraColuna(1), 60) << c.nome;
        EXPECT_EQ(g.core.GetNumColunas(), 4) << c.nome;
    }
}

// Saving finds columns by title, so two core columns now answer to "Código". The first match wins:
// "Coluna 0" keeps position 0 and width 60, with nothing taken from column 3.
TEST(CQHGrid, DuplicateTitleSavesTheFirstOnly) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    g.core.SetTituloColuna(3, "Código");
    g.core.SetLarguraColuna(3, 33);
    g.GravaRegistry();
    EXPECT_EQ(*Registro::LeTexto(Colmeia::Usuario, g.ChaveRegistro(), "Coluna 0"), "0, 60");
}

// The ID is cleared only after the initial update, so the grid has columns to save and the empty
// ID alone stops the write.
TEST(CQHGrid, EmptyGridIdSavesNothing) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    g.SetGridID("");
    g.GravaRegistry();
    EXPECT_FALSE(Registro::ExisteChave(Colmeia::Usuario, g.ChaveRegistro()));
}

// Column 1 sets no minimum, so the general limit applies: 9 is refused and 10 accepted. Column 2
// has its own minimum of 30, so 29 is refused, while column 0 takes even 1. The refused moves
// involve fixed column 4, once as the destination and once inside the moved range.
TEST(CQHGrid, ColumnRules) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    EXPECT_TRUE(g.ZVGridOnTrackColWidth(1));
    EXPECT_FALSE(g.ZVGridOnTrackColWidth(3));  // hidden
    EXPECT_FALSE(g.ZVGridOnTrackColWidth(4));  // fixed
    EXPECT_FALSE(g.ZVGridOnTrackColWidthEnd(1, 9));
    EXPECT_TRUE(g.ZVGridOnTrackColWidthEnd(1, 10));
    EXPECT_FALSE(g.ZVGridOnTrackColWidthEnd(2, 29));
    EXPECT_TRUE(g.ZVGridOnTrackColWidthEnd(0, 1));
    EXPECT_TRUE(g.QHGridMoveCols(1, 2, 3));
    EXPECT_FALSE(g.QHGridMoveCols(1, 1, 4));
    EXPECT_FALSE(g.QHGridMoveCols(3, 4, 1));
}

// Command ids are the base plus the description index, so "Nome" is 101. The hidden and fixed
// columns get no entry, but their ids 102 and 103 stay reserved, which puts "Exibir Tudo" at 100 +
// 4 = 104. The entry with id 0 stands between the columns and that command.
TEST(CQHGrid, ConfigurationMenuItems) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    const auto itens = g.ItensMenuConfiguracao(100, 0);
    ASSERT_EQ(itens.size(), 4u);
    EXPECT_EQ(itens[0].id, 100u);
    EXPECT_EQ(itens[1].titulo, "Nome");
    EXPECT_EQ(itens[2].id, 0u);
    EXPECT_EQ(itens[3].id, 104u);
    EXPECT_EQ(itens[3].titulo, "Exibir Tudo");
    EXPECT_TRUE(g.OnUpdateCommandLista("Nome", 101, 100, 104));
    EXPECT_FALSE(g.OnUpdateCommandLista("Interno", 102, 100, 104));
}

// Enabling again does not bring the rows back; whoever disabled the grid has to fill it once more.
TEST(CQHGrid, DisablingEmptiesTheGrid) {
    RegistroTeste registro;
    GradeTeste g;
    g.core.linhas = 5;
    g.ZVGridOnEnable(false);
    EXPECT_EQ(g.core.linhas, 0);
    EXPECT_FALSE(g.core.habilitada);
    g.ZVGridOnEnable(true);
    EXPECT_EQ(g.core.linhas, 0);
    EXPECT_TRUE(g.core.habilitada);
}

// ZVGridPreCopyCut swaps the row selection for one range per visible column, leaving out hidden
// column 3, and keeps the old ranges in guarda. ZVGridPostCopyCut must get the same vector to
// restore the single range, whose first column of 0 marks the whole row.
TEST(CQHGrid, CopyTakesVisibleCellsOfSelectedRows) {
    RegistroTeste registro;
    GradeTeste g;
    g.QHGridInitialUpdate();
    g.core.linhas = 3;
    g.SelecionaLinha(2, false);
    std::vector<FaixaGrade> guarda;
    g.ZVGridPreCopyCut(guarda);
    std::vector<int> colunas;
    for (const auto& f : g.core.faixas) {
        EXPECT_EQ(f.linha1, 2);
        colunas.push_back(f.coluna1);
    }
    EXPECT_EQ(colunas, (std::vector<int>{1, 2, 4}));
    g.ZVGridPostCopyCut(guarda);
    ASSERT_EQ(g.core.faixas.size(), 1u);
    EXPECT_EQ(g.core.faixas[0].coluna1, 0);
}

// The names are chosen for type-ahead: several start with A, two of them carry accents, and they
// are not in alphabetical order. Row l of the core takes nomes[l - 1].
class GradeSelecao : public ::testing::Test {
protected:
    void SetUp() override {
        g.core.SetNumColunas(2);
        g.core.linhas = 10;
        const char* nomes[] = {"Ana", "Bruno", "Álvaro", "Abel", "Carla",
                               "Abílio", "Beto", "Carlos", "Diana", "Edu"};
        for (int l = 1; l <= 10; ++l) g.core.textos[l] = {nomes[l - 1], "x"};
    }
    std::vector<uint32_t> Selecionadas() {
        std::vector<uint32_t> r;
        g.GetLinhasSelecionadas(r);
        return r;
    }
    GradeTeste g;
};

// Nothing is clicked or selected beforehand; being the sole row is enough.
TEST_F(GradeSelecao, SingleRowGridCountsAsSelected) {
    g.core.linhas = 1;
    EXPECT_EQ(Selecionadas(), std::vector<uint32_t>{1});
    EXPECT_TRUE(g.LinhaEstaSelecionada(1));
}

// A click arrives in steps: the press returns true to let it go on, HIT_INICIO selects row 4, and
// HIT_ARRASTO moves the selection to row 6. In single selection the dragged row replaces the
// earlier one, and each step sends its own notice.
TEST_F(GradeSelecao, ClickSelectsAndNotifiesTheRecordOfTheRow) {
    EXPECT_TRUE(g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 4, 1, false, false));
    g.QHGridOnLButtonHitRowCol(4, 1, 4, 1, CQHGrid::HIT_INICIO, false, false);
    g.QHGridOnLButtonHitRowCol(4, 1, 6, 1, CQHGrid::HIT_ARRASTO, false, false);
    EXPECT_EQ(Selecionadas(), std::vector<uint32_t>{6});
    EXPECT_EQ(g.unicas, (std::vector<long>{4, 6}));
    EXPECT_EQ(g.GetLinhaAtual(), 6);
}

// The plain click on row 2 sets the anchor that later Shift-clicks measure from. The steps build
// on one another, so their order matters.
TEST_F(GradeSelecao, ShiftRangeAndCtrlUnselect) {
    g.SetTipoSelecao(CQHGrid::SelecaoMultipla);
    g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 2, 1, false, false);
    g.QHGridOnLButtonHitRowCol(2, 1, 2, 1, CQHGrid::HIT_INICIO, false, false);
    EXPECT_TRUE(g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 5, 1, true, false));
    EXPECT_EQ(Selecionadas(), (std::vector<uint32_t>{2, 3, 4, 5}));
    ASSERT_FALSE(g.multiplas.empty());
    // A range notice carries id 0, since no single record stands for it; the rows come in the
    // list.
    EXPECT_EQ(g.multiplas.back().id, 0);
    EXPECT_EQ(g.multiplas.back().linhas, (std::vector<uint32_t>{2, 3, 4, 5}));
    // A further Shift-click extends from the same anchor.
    g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 3, 1, true, false);
    EXPECT_EQ(Selecionadas(), (std::vector<uint32_t>{2, 3}));
    // Restores 2 to 5, so that the Ctrl-click below removes a row from the middle.
    g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 5, 1, true, false);
    // Ctrl-click on a selected row: unselected, reported false with the rest.
    EXPECT_FALSE(g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 4, 1, false, true));
    EXPECT_EQ(Selecionadas(), (std::vector<uint32_t>{2, 3, 5}));
    EXPECT_EQ(g.multiplas.back().id, 4);
    EXPECT_FALSE(g.multiplas.back().selecionada);
    EXPECT_EQ(g.multiplas.back().linhas, (std::vector<uint32_t>{2, 3, 5}));
    // Unselecting leaves the grid without a current row, although other rows stay selected.
    EXPECT_EQ(g.GetLinhaAtual(), -1);
    // Ctrl-click on an unselected row: the press goes on and selects it.
    EXPECT_TRUE(g.QHGridOnLButtonDown(CQHGrid::HIT_CELULA, 8, 1, false, true));
    g.QHGridOnLButtonHitRowCol(8, 1, 8, 1, CQHGrid::HIT_INICIO, false, true);
    EXPECT_EQ(Selecionadas(), (std::vector<uint32_t>{2, 3, 5, 8}));
}

// Page Down moves three rows here, from 4 to 7. With Shift in multiple selection the range grows
// from the starting row; End and Home then make the far end current, while Page Down leaves the
// current row at 4. In single selection Shift changes nothing, as the last case shows.
TEST_F(GradeSelecao, Keys) {
    struct Caso {
        CQHGrid::CQHSelecaoGrid tipo;
        long linhaInicial;
        uint32_t tecla;
        bool shift;
        long linhaFinal;
        std::vector<uint32_t> selecionadas;
    } casos[] = {
        {CQHGrid::SelecaoUnica, 4, VK_DOWN, false, 5, {5}},
        {CQHGrid::SelecaoUnica, 4, VK_UP, false, 3, {3}},
        {CQHGrid::SelecaoUnica, 4, VK_NEXT, false, 7, {7}},
        {CQHGrid::SelecaoUnica, 4, VK_HOME, false, 1, {1}},
        {CQHGrid::SelecaoUnica, 4, VK_END, false, 10, {10}},
        {CQHGrid::SelecaoMultipla, 4, VK_NEXT, true, 4, {4, 5, 6, 7}},
        {CQHGrid::SelecaoMultipla, 7, VK_END, true, 10, {7, 8, 9, 10}},
        {CQHGrid::SelecaoMultipla, 3, VK_HOME, true, 1, {1, 2, 3}},
        {CQHGrid::SelecaoUnica, 4, VK_END, true, 10, {10}},
    };
    for (const auto& c : casos) {
        g.SetTipoSelecao(c.tipo);
        // The grid is shared by all cases, so the old selection must go; false keeps the ten rows,
        // which the next case still needs.
        g.ResetGrid(false);
        g.SelecionaLinha(c.linhaInicial, false);
        EXPECT_TRUE(g.QHGridProcessKeys(c.tecla, c.shift, false));
        EXPECT_EQ(g.GetLinhaAtual(), c.linhaFinal) << c.tecla;
        EXPECT_EQ(Selecionadas(), c.selecionadas) << c.tecla;
    }
    // Left, Right and Delete count as handled though they have no row to move to, while Tab and
    // Enter return false and stay available to the caller.
    for (uint32_t t : {VK_LEFT, VK_RIGHT, VK_DELETE}) EXPECT_TRUE(g.QHGridProcessKeys(t, false, false));
    EXPECT_FALSE(g.QHGridProcessKeys(VK_TAB, false, false));
    EXPECT_FALSE(g.QHGridProcessKeys(VK_RETURN, false, false));
}

TEST_F(GradeSelecao, DownSkipsHiddenRows) {
    g.core.ocultas[5] = true;
    g.SelecionaLinha(4, false);
    g.QHGridProcessKeys(VK_DOWN, false, false);
    EXPECT_EQ(g.GetLinhaAtual(), 6);
}

// The search starts after the current row, so the first A passes over "Ana" in row 1. Repeating
// the letter steps to the next match and leaves the text at "A" instead of making "AA". A
// different letter extends the text and tests the current row first, which is why "Ab" stays on
// "Abel".
TEST_F(GradeSelecao, TypeAhead) {
    g.SelecionaLinha(1, false);
    struct Passo {
        char c;
        bool achou;
        long linha;
        const char* texto;
    } passos[] = {
        {'A', true, 3, "A"},    // Álvaro: accents ignored
        {'A', true, 4, "A"},    // the next row starting with A
        {'b', true, 4, "Ab"},   // narrows from the current row, any case
        {'I', true, 6, "AbI"},  // Abílio
        {'Z', false, 6, "AbI"}, // no match keeps the text and the row
    };
    for (const auto& p : passos) {
        EXPECT_EQ(g.QHGridOnGridChar(static_cast<unsigned char>(p.c)), p.achou) << p.c;
        EXPECT_EQ(g.GetLinhaAtual(), p.linha) << p.c;
        EXPECT_EQ(g.GetTextoDigitado(), p.texto) << p.c;
    }
    // Typing leaves the pause timer set at 1700; when it fires, the typed text is cleared and the
    // timer removed.
    EXPECT_EQ(g.core.timers[CQHGrid::TIMER_DIGITACAO], 1700);
    g.ZVGridOnGridTimer(CQHGrid::TIMER_DIGITACAO);
    EXPECT_EQ(g.GetTextoDigitado(), "");
    EXPECT_EQ(g.core.timers.count(CQHGrid::TIMER_DIGITACAO), 0u);
    // After the pause a new search starts after the current row and wraps.
    EXPECT_TRUE(g.QHGridOnGridChar('A'));
    // Rows 7 to 10 have no name starting with A, so the search from row 6 comes round to "Ana".
    EXPECT_EQ(g.GetLinhaAtual(), 1);
    // Backspace is handled as a character and drops the last typed letter.
    EXPECT_TRUE(g.QHGridOnGridChar(VK_BACK));
    EXPECT_EQ(g.GetTextoDigitado(), "");
}

// Without a current row there is no starting point, so the key is refused and nothing is selected.
TEST_F(GradeSelecao, TypeAheadWithoutCurrentRowDoesNothing) {
    EXPECT_FALSE(g.QHGridOnGridChar('A'));
    EXPECT_EQ(g.GetLinhaAtual(), -1);
}

// With true the rows go as well as the selection, unlike the false used between the key cases.
TEST_F(GradeSelecao, ResetRemovesRowsAndSelection) {
    g.SelecionaLinha(3, false);
    g.ResetGrid(true);
    EXPECT_EQ(g.core.linhas, 0);
    EXPECT_TRUE(g.core.faixas.empty());
    EXPECT_EQ(g.GetLinhaAtual(), -1);
}

}  // namespace
