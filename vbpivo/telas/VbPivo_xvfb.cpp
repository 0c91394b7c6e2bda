// Screen smoke test of the launcher's frame under Xvfb: the menu bar of the
// command table, the tool bar of our own pictures, the status bar without
// the semaphore light, and the picture whose green follows the button face.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCPrograma.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbpivo/logica/ComandosPivo.h"
#include "vbpivo/logica/PosicaoPivo.h"
#include "vbpivo/telas/ImagensPivo.h"
#include "vbpivo/telas/MainFrame.h"
#include "vbpivo/telas/PivoFormView.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

// The launcher's frame over its own document manager; both go at once at the
// end: a shown frame still gets events after its manager is gone.
class VbPivoXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        CQHZVFCPrograma::Define(&m_programa);
        m_gerenciador = new wxDocManager;
        m_moldura = new CMainFrame(m_gerenciador, "QH - VbPivo");
    }
    void TearDown() override {
        wxTheApp->SetTopWindow(nullptr);
        delete m_moldura;
        delete m_gerenciador;
        CQHZVFCPrograma::Define(nullptr);
    }

    CQHZVVelmoPrograma m_programa;
    wxDocManager* m_gerenciador = nullptr;
    CMainFrame* m_moldura = nullptr;
};

TEST_F(VbPivoXvfb, AMolduraAbreComMenusBarraEStatusSemSemaforo) {
    CMainFrame* moldura = m_moldura;
    moldura->Show();
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    const char* esperados[] = {"&Arquivo",        "E&xibir",     "&Cadastros", "&Movimentos",
                               "Menu &Fiscal...", "&Relatórios", "Aj&uda"};
    ASSERT_EQ(menus->GetMenuCount(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i)
        EXPECT_EQ(menus->GetMenuLabel(i), TextoParaWx(esperados[i])) << i;
    for (const ComandoPivo& c : TabelaComandosPivo())
        EXPECT_NE(menus->FindItem(IdMenuWx(c.id)), nullptr) << c.id;
    // Each nested pop-up under its own id, which its enabled state follows.
    for (const SubmenuPivo& s : SubmenusPivo()) {
        const wxMenuItem* item = menus->FindItem(IdMenuWx(s.id));
        ASSERT_NE(item, nullptr) << s.submenu;
        EXPECT_TRUE(item->IsSubMenu()) << s.submenu;
        EXPECT_EQ(item->GetItemLabel(), TextoParaWx(s.submenu));
    }
    wxToolBar* barra = moldura->GetBarraFerramentas();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->GetToolsCount(), std::size(kBarraPivo));
    EXPECT_NE(barra->FindById(IdMenuWx(32868)), nullptr);
    CQHZVStatusBar* status = moldura->GetBarraStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetMostrarFlags() & BARRA_SEMAFORO, 0u);
    EXPECT_EQ(status->FindWindow(PAINEL_SEMAFORO), nullptr);
}

// Escape on the launcher's main window closed it, unasked: the framework's
// form takes Esc as Cancel, which closes the program. The launcher's view
// keeps Esc for dialogs.
TEST_F(VbPivoXvfb, EscapeOnTheMainWindowLeavesItOpen) {
    CMainFrame* moldura = m_moldura;
    int fechamentos = 0;
    moldura->Bind(wxEVT_CLOSE_WINDOW, [&fechamentos](wxCloseEvent& e) {
        ++fechamentos;
        e.Veto();
    });
    wxTheApp->SetTopWindow(moldura);
    CPivoFormView visao;
    ASSERT_TRUE(visao.CriaJanela(moldura));
    moldura->Show();
    wxWindow* alvo = visao.GetFigura();
    ASSERT_NE(alvo, nullptr);
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    esc.SetEventObject(alvo);
    alvo->GetEventHandler()->ProcessEvent(esc);
    EXPECT_EQ(fechamentos, 0);
    // The frame's own close still asks to close.
    moldura->Close();
    EXPECT_EQ(fechamentos, 1);
}

// At its first placement on a 1024x768 screen the launcher shows its menus,
// tool bar, picture and status bar whole.
TEST_F(VbPivoXvfb, FirstPlacementShowsTheWindowWhole) {
    CMainFrame* moldura = m_moldura;
    wxTheApp->SetTopWindow(moldura);
    CPivoFormView visao;
    ASSERT_TRUE(visao.CriaJanela(moldura));
    const auto posicao = LePosicaoJanela(kPosicaoInicial);
    ASSERT_TRUE(posicao);
    moldura->SetSize(wxRect(posicao->esquerda, posicao->topo, posicao->direita - posicao->esquerda,
                            posicao->base - posicao->topo));
    moldura->Show();
    EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbpivo"), "");
}

TEST(VbPivoFiguras, OVerdeDasFigurasViraACorDoBotao) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (auto png : {PngFiguraPivo(), PngBarraPivo()}) {
        const wxImage imagem = ImagemComVerde(png, face);
        ASSERT_TRUE(imagem.IsOk());
        // The corner is background.
        EXPECT_EQ(imagem.GetRed(0, 0), face.Red());
        EXPECT_EQ(imagem.GetGreen(0, 0), face.Green());
        EXPECT_EQ(imagem.GetBlue(0, 0), face.Blue());
        // A changed scheme: the same picture takes the new colour.
        const wxImage outra = ImagemComVerde(png, wxColour(10, 20, 30));
        EXPECT_EQ(outra.GetGreen(0, 0), 20);
    }
    EXPECT_EQ(ImagemComVerde(PngBarraPivo(), face).GetWidth(), 9 * 32);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
