// Screen smoke test of VbControle's frame under Xvfb: menu 128 with its
// Menu Fiscal item, a status bar of the message and user panes only, and a
// frame that stays hidden when activated.

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include "framework/QHZVFCPrograma.h"
#include "test/support/PrincipalWx.h"
#include "vbcontrole/telas/MainFrame.h"
#include "vbtelas/kit/QHGridLogCOO.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

TEST(VbControleXvfb, AMolduraFicaOcultaComMenuFiscalEStatusSoDeMensagem) {
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "QH - VbControle");
    moldura->ActivateFrame(1);
    EXPECT_FALSE(moldura->IsShown()) << "never shown before the printer opened";
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuCount(), 4u);
    EXPECT_NE(menus->FindItem(ID_MENU_FISCAL_CONTROLE), nullptr);
    EXPECT_EQ(moldura->GetToolBar(), nullptr);
    ASSERT_NE(moldura->GetBarraStatus(), nullptr);
    EXPECT_EQ(moldura->GetBarraStatus()->GetMostrarFlags() & 119u, 0u);
    // The grid of the view opens in the frame with its seven columns.
    auto* grid = new CQHGridLogCOO(moldura, 1003);
    EXPECT_EQ(CQHGridLogCOO::Colunas().size(), 7u);
    moldura->Show(true);
    EXPECT_TRUE(grid->IsShown());
    moldura->Destroy();
    delete gerenciador;
    CQHZVFCPrograma::Define(nullptr);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
