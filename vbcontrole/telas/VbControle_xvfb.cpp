// Screen smoke test of VbControle's frame under Xvfb: menu 128 with its
// Menu Fiscal item, a status bar of the message and user panes only, a
// frame that stays hidden when activated, and the window whole at its first
// placement.

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <cstdlib>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/EsperaTela.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbcontrole/telas/MainFrame.h"
#include "vbcontrole/telas/VbControleApp.h"
#include "vbcontrole/telas/VbControleDoc.h"
#include "vbcontrole/telas/VbControleFormView.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbpivo/logica/PosicaoPivo.h"
#include "vbtelas/kit/ApresentadorWx.h"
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
    // Gone at once: a frame left for the next idle time would still take
    // events into the manager deleted below.
    delete moldura;
    delete gerenciador;
    CQHZVFCPrograma::Define(nullptr);
}

// VbControle's frame with its view, placed as activation places it at the
// first start (the launcher's small placement), its grid holding log lines
// of the widest values (activation itself would also start the printer,
// which these tests have not).
class VbControleMolduraXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        ASSERT_TRUE(GarantePosicaoInicial(CVbControleApp::kTitulo));
        CQHZVFCPrograma::Define(&programa);
        gerenciador = new wxDocManager;
        auto* modelo = new wxDocTemplate(gerenciador, "Documento", "*.*", "", "", "Documento",
                                         "Visao", nullptr, nullptr);
        moldura = new CMainFrame(gerenciador, CVbControleApp::kTitulo);
        wxTheApp->SetTopWindow(moldura);
        documento = new CVbControleDoc();
        documento->SetDocumentTemplate(modelo);
        gerenciador->AddDocument(documento);
        visao = new CVbControleFormView();
        visao->SetDocument(documento);
        ASSERT_TRUE(visao->OnCreate(documento, 0));
        // A log line with the widest values the fiscal printer gives.
        CQHDadosControleEmissorECF registro;
        registro.SetDataRegistro(20261231);
        registro.SetHoraRegistro(235959);
        registro.SetNumeroCOO(999999);
        registro.SetTipoOperacao(1);
        registro.SetVendaBrutaAtual(CyDe(99999999990000));
        registro.SetGrandeTotal(CyDe(99999999990000));
        registro.SetVendaBrutaUltimaRedZ(CyDe(99999999990000));
        visao->GetGrid()->GetListaDados()->Adiciona(registro);
        // The longest kind of COO and a day of the month under 10: the columns
        // showed "8/12/202" and cut the kind.
        registro.SetDataRegistro(20261208);
        registro.SetTipoOperacao(27);
        visao->GetGrid()->GetListaDados()->Adiciona(registro);
        visao->GetGrid()->OnCarregarArray();
        const auto posicao = LePosicaoJanela(
            PerfilPrograma(CVbControleApp::kTitulo).LeTexto("Settings", "Janela"));
        ASSERT_TRUE(posicao);
        moldura->SetSize(wxRect(posicao->esquerda, posicao->topo,
                                posicao->direita - posicao->esquerda,
                                posicao->base - posicao->topo));
        moldura->Show(true);
    }
    void TearDown() override {
        if (documento) documento->DeleteAllViews();
        delete moldura;
        delete gerenciador;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    PastaTemporaria pasta;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
    CVbControleDoc* documento = nullptr;
    CVbControleFormView* visao = nullptr;
};

// The first placement is small (the launcher's); the frame grows to hold
// the whole COO-log panel, "Fechar (ESC)" and the grid's columns.
TEST_F(VbControleMolduraXvfb, FirstPlacementShowsThePanelWhole) {
    EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbcontrole"), "");
}

// The user's pane is the bar's last, where a resizable frame's size grip
// is drawn: at the opening size it took the end of "Empresa: ..." away.
TEST_F(VbControleMolduraXvfb, StatusBarShowsTheUserAndTheCompanyWhole) {
    CQHZVStatusBar* barra = moldura->GetBarraStatus();
    ASSERT_NE(barra, nullptr);
    barra->SetUsuarioBase("SUPERVISOR", "DEMO");
    AssentaJanela();
    const int campo = barra->GetFieldsCount() - 1;
    ASSERT_EQ(TextoDeWx(barra->GetStatusText(campo)),
              CQHZVStatusBar::TextoUsuario("SUPERVISOR\nDEMO"));
    wxRect r;
    ASSERT_TRUE(barra->GetFieldRect(campo, r));
    // The room the bar draws the text in: a margin of 2 on either side and,
    // in the last pane of a resizable frame, the grip (as high as the bar).
    int livre = r.width - 4;
    if (barra->HasFlag(wxSTB_SIZEGRIP) && moldura->HasFlag(wxRESIZE_BORDER))
        livre -= barra->GetClientSize().y - 2;
    EXPECT_LE(barra->GetTextExtent(barra->GetStatusText(campo)).x, livre);
}

// Under a window manager the frame gains a title bar and borders once it
// shows; the panel kept its size in wx's arithmetic, the manager's frame
// took the title bar from the client, and "Fechar (ESC)" ran half under the
// status bar (GTK, handed the form's scroll bars too small, complained).
// The lane under a window manager runs it alone: the first frame of a run,
// before wx knows the manager's frame extents, is the one at fault.
TEST_F(VbControleMolduraXvfb, UnderAWindowManagerFecharStaysAboveTheStatusBar) {
    wxWindow* fechar = visao->GetFormulario()->FindWindow(IDCANCEL);
    ASSERT_NE(fechar, nullptr);
    wxStatusBar* barra = moldura->GetStatusBar();
    ASSERT_NE(barra, nullptr);
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto inteiro = [&] {
        // The main loop's idle time, which a yield does not give.
        wxTheApp->ProcessIdle();
        // The screen places are the display server's; the frame's own rect
        // is wx's arithmetic, which a window manager's title bar escapes.
        const wxRect botao = fechar->GetScreenRect();
        const wxRect formulario = visao->GetFormulario()->GetScreenRect();
        return moldura->IsShownOnScreen() && formulario.Contains(botao) &&
               botao.GetBottom() < barra->GetScreenRect().GetTop() &&
               area.Contains(barra->GetScreenRect());
    };
    // The window manager frames the window some time after it shows.
    EsperaTela([&] { return !inteiro(); });
    EXPECT_TRUE(EsperaTela(inteiro))
        << "\"Fechar (ESC)\" at " << fechar->GetScreenRect().y << "+"
        << fechar->GetSize().y << ", form at " << visao->GetFormulario()->GetScreenRect().y
        << "+" << visao->GetFormulario()->GetSize().y << ", status bar at "
        << barra->GetScreenRect().y;
    EXPECT_EQ(ConfereTela(moldura, area.GetSize(), "vbcontrole_gerenciador"), "");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
