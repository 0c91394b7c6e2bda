// Screen smoke tests of the kit, run under Xvfb: a dialog with an edit, a
// check box, OK and a two-page notebook fed synthesized keys; the status
// bar's panes.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <thread>
#include <vector>

#include <wx/frame.h>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/EsperaTela.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/ObservadorEntrada.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHEnter.h"
#include "vbtelas/kit/QHFontComboBox.h"
#include "vbtelas/kit/QHZVStatusBar.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/QHTabDialog.h"
#include "vbtelas/kit/QHTelaDinamica.h"

namespace {

// A tab page with two text fields, both null until CriaControles has run. The bases 1100 and 1200
// keep the field ids of the two pages apart.
class Pagina : public CQHTabDialog {
public:
    Pagina(CQHTabCtrl* tab, int base) : CQHTabDialog(tab), base_(base) {}
    wxTextCtrl* a = nullptr;
    wxTextCtrl* b = nullptr;

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        a = new wxTextCtrl(this, base_);
        b = new wxTextCtrl(this, base_ + 1);
        s->Add(a);
        s->Add(b);
        SetSizer(s);
    }

private:
    int base_;
};

// The dialog under test. Its controls are made in the order the navigation tests walk: edit, check
// box, the two pages inside the tab control, OK. It has no Cancel button, so Esc has to work
// without one. The plain pointers own nothing; each window belongs to its parent.
class DialogoTeste : public CQHDialogEx {
public:
    DialogoTeste() : CQHDialogEx(9000) {}
    wxTextCtrl* edit = nullptr;
    wxCheckBox* marca = nullptr;
    CQHTabCtrl* tab = nullptr;
    Pagina* p0 = nullptr;
    Pagina* p1 = nullptr;
    wxButton* ok = nullptr;

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        edit = new wxTextCtrl(this, 1001);
        marca = new wxCheckBox(this, 1002, "Marca");
        tab = new CQHTabCtrl(this, 1003, wxDefaultPosition, wxSize(300, 150));
        p0 = new Pagina(tab, 1100);
        p0->Inicializa();
        p1 = new Pagina(tab, 1200);
        p1->Inicializa();
        tab->IncluiPasta(p0, "Um");
        tab->IncluiPasta(p1, "Dois");
        ok = new wxButton(this, IDOK, "OK");
        for (wxWindow* j : std::vector<wxWindow*>{edit, marca, tab, ok}) s->Add(j, 0, wxEXPAND);
        SetSizer(s);
    }
};

// Sends a key as wx would: to the focused window, climbing to its parents.
void Tecla(int codigo, bool shift = false, bool ctrl = false) {
    wxWindow* foco = wxWindow::FindFocus();
    ASSERT_NE(foco, nullptr);
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.m_shiftDown = shift;
    e.m_controlDown = ctrl;
    e.SetEventObject(foco);
    // ProcessEvent handles the key before it returns, so a test can read the new focus on the next
    // line.
    foco->GetEventHandler()->ProcessEvent(e);
}

// Runs the steps inside the dialog's modal loop and returns its result.
int Executa(DialogoTeste& d, std::function<void()> passos) {
    // InicializaDlg refuses to run without this start, as a later test shows, so it comes before
    // Cria and the modal loop. "EMP01" is the company the Ctrl+M test expects back.
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    d.Cria(true);
    // CallAfter queues the steps, and the queue is served once the modal loop below is running.
    // Called directly, they would run before the dialog is modal and could not end it.
    d.CallAfter([&d, passos] {
        passos();
        // If no step closed the dialog the loop would never return, so it ends here with 99, a
        // value apart from IDOK and IDCANCEL. When a key has already ended it, IsModal is false
        // and that result stands.
        if (d.IsModal()) d.EndModal(99);
    });
    return d.InicializaDlg();
}

TEST(KitTelasXvfb, EnterOnOkReturnsOneAndEscTwo) {
    DialogoTeste d1;
    EXPECT_EQ(Executa(d1, [&] {
                  d1.ok->SetFocus();
                  Tecla(WXK_RETURN);
              }),
              IDOK);
    DialogoTeste d2;
    EXPECT_EQ(Executa(d2, [&] {
                  d2.edit->SetFocus();
                  Tecla(WXK_ESCAPE);
              }),
              IDCANCEL);
}

TEST(KitTelasXvfb, TabEnterAndPgDnCrossThePages) {
    DialogoTeste d;
    std::vector<wxWindow*> caminho;
    Executa(d, [&] {
        d.edit->SetFocus();
        Tecla(WXK_RETURN);  // the check box
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_RETURN);  // Enter on a check box moves on: into the first page
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_TAB);
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_PAGEDOWN);  // off the last field of page 0: page 1
        caminho.push_back(wxWindow::FindFocus());
        // Two keys, one entry in caminho: the first goes from a to b of page 1, and only the
        // second leaves the page.
        Tecla(WXK_TAB);
        Tecla(WXK_TAB);  // off the last page: the owner's next control
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_TAB, true);  // back into the last page's last field
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_TAB, false, true);  // Ctrl+Tab: circular to the first page
    });
    std::vector<wxWindow*> esperado{d.marca, d.p0->a, d.p0->b, d.p1->a, d.ok, d.p1->b};
    EXPECT_EQ(caminho, esperado);
    // Ctrl+Tab added nothing to caminho and shows here: from page 1, the last, it wrapped to page
    // 0.
    EXPECT_EQ(d.tab->PegaPastaSelecionada(), 0);
    EXPECT_EQ(d.p0->GetName(), "ZVTAB_0");
    EXPECT_EQ(d.p1->GetName(), "ZVTAB_1");
}

TEST(KitTelasXvfb, CtrlMOpensTheRegisteredMenuFiscalOnce) {
    int aberturas = 0;
    ContextoTela recebido;
    CFabricaTelas::Registra(IDD_MENU_FISCAL, [&](const ContextoTela& c) {
        ++aberturas;
        recebido = c;
        return IDOK;
    });
    DialogoTeste d;
    Executa(d, [&] {
        d.edit->SetFocus();
        Tecla('M', false, true);
    });
    // An empty function takes the place of the one above, which refers to locals of this test; the
    // next test counts on nothing being registered.
    CFabricaTelas::Registra(IDD_MENU_FISCAL, {});
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(recebido.empresa, "EMP01");
    EXPECT_NE(d.GetTitulo().find(" - (Menu Fiscal - Ctrl+M)"), std::string::npos);
}

TEST(KitTelasXvfb, CtrlMWithNothingRegisteredGoesOnAsNotHandled) {
    ApresentadorFalso apresentador;
    DialogoTeste d;
    const int r = Executa(d, [&] {
        d.edit->SetFocus();
        Tecla(WXK_NUMPAD_SUBTRACT, false, true);
    });
    EXPECT_EQ(r, 99);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST(KitTelasXvfb, InicializaDlgBeforeAnyStartReturnsCancel) {
    DialogoTeste d;
    EXPECT_EQ(d.InicializaDlg(), IDCANCEL);
    EXPECT_FALSE(d.Criado());
}

TEST(KitTelasXvfb, EnterAsTabLeavesTheLastPageAndCtrlPgDnWraps) {
    DialogoTeste d;
    Executa(d, [&] {
        CQHEnter enter;
        enter.Inicializa(d.p1);
        enter.Habilita(true);
        d.tab->SelecionaPasta(1);
        d.p1->b->SetFocus();
        TeclaNavegacao t;
        t.tecla = VK_RETURN;
        // b is the last field of the last page, so Enter as Tab goes out to the dialog's OK; from
        // a it just goes on to b.
        EXPECT_TRUE(enter.InterceptaMensagem(t, d.p1->b));
        EXPECT_EQ(wxWindow::FindFocus(), d.ok);
        d.p1->a->SetFocus();
        EXPECT_TRUE(enter.InterceptaMensagem(t, d.p1->a));
        EXPECT_EQ(wxWindow::FindFocus(), d.p1->b);
        t.ctrl = true;
        t.tecla = VK_NEXT;
        int avisos = 0;
        // Bound only now, so that the SelecionaPasta(1) above is not counted: the single notice
        // comes from the Ctrl+Page Down that wraps from page 1 to 0.
        d.Bind(EVT_QH_MUDOU_PASTA, [&](wxCommandEvent&) { ++avisos; });
        EXPECT_TRUE(enter.InterceptaMensagem(t, d.p1->a));
        EXPECT_EQ(d.tab->PegaPastaSelecionada(), 0);
        EXPECT_EQ(avisos, 1);
    });
}

TEST(KitTelasXvfb, StatusBarPanesUserTextAndAWorkerTurningTheLightRed) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Quadro");
    auto* barra = new CQHZVStatusBar();
    barra->SetMostrarFlags(147);
    ASSERT_TRUE(barra->Cria(quadro));
    EXPECT_EQ(CQHZVStatusBar::PaineisDasFlags(147),
              (std::vector<int>{0, PAINEL_USUARIO, PAINEL_CAPS, PAINEL_NUM, PAINEL_SEMAFORO}));
    barra->SetUsuarioBase("ANA", "");
    // Text 1 is the user pane's place in the list above, not its PAINEL_USUARIO number. An empty
    // company leaves its label out as well.
    EXPECT_EQ(TextoDeWx(barra->GetStatusText(1)), "Usuário: ANA");
    barra->SetUsuarioBase("ANA", "LOJA 1");
    EXPECT_EQ(TextoDeWx(barra->GetStatusText(1)), "Usuário: ANA  Empresa: LOJA 1");

    // The UI thread joins the worker at once: a synchronous red would hang here.
    std::thread trabalhador([] { CQHZVStatusBar::SetCorSemaforo(2); });
    trabalhador.join();
    // The worker's call has returned, but the colour waits in the event queue until the UI thread
    // serves it.
    EXPECT_EQ(barra->GetCorSemaforo(), 0);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(barra->GetCorSemaforo(), 2);
    // Back to 1 first, so that the 2 set next, with no queue served after it, can be seen to take
    // effect at once.
    CQHZVStatusBar::SetCorSemaforo(1);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(barra->GetCorSemaforo(), 1);
    CQHZVStatusBar::SetCorSemaforo(2);  // on the UI thread: at once
    EXPECT_EQ(barra->GetCorSemaforo(), 2);

    delete quadro;
    // No bar any more: nothing happens, nothing is queued.
    std::thread tarde([] {
        CQHZVStatusBar::SetCorSemaforo(2);
        CQHZVStatusBar::SetTextoAplicacao("[B]fim[/B]");
    });
    tarde.join();
}

// The lock keys' panes follow the keys. With the program's events watched the
// display server is asked again only after a lock key or an activation, not
// at every idle turn.
TEST(KitTelasXvfb, StatusBarLockPanesFollowCapsLock) {
    ObservadorEntrada::Instala();
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Travas", wxPoint(0, 0), wxSize(400, 200));
    auto* barra = new CQHZVStatusBar();
    barra->SetMostrarFlags(BARRA_CAPS | BARRA_NUM);
    ASSERT_TRUE(barra->Cria(quadro));
    auto* edit = new wxTextCtrl(quadro, 1401);
    quadro->Show();
    edit->SetFocus();
    // Each turn serves events and then an idle pass, in which the bar looks at the lock keys; the
    // sleeps, about 100 ms in all, give the display server time to deliver the synthesized keys.
    const auto ocioso = [] {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
            wxMilliSleep(10);
        }
    };
    ocioso();
    const wxString inicial = barra->GetStatusText(1);
    const bool ligada = wxGetKeyState(WXK_CAPITAL);
    EXPECT_EQ(inicial, ligada ? "CAPS" : "");

    wxUIActionSimulator teclado;
    const uint64_t antes = ObservadorEntrada::MudancasTravas();
    teclado.Char('a');
    ocioso();
    EXPECT_EQ(ObservadorEntrada::MudancasTravas(), antes) << "a letter is no lock key";
    for (int vez = 0; vez < 2; ++vez) {
        teclado.Char(WXK_CAPITAL);
        // Caps Lock may be on from the start, so the expectation is relative to ligada. With it
        // off at first, press 1 gives true != false, CAPS shown, and press 2 gives false, an empty
        // pane; with it on the two are swapped.
        const bool agora = (vez == 0) != ligada;
        EsperaTela([&] { return barra->GetStatusText(1) == (agora ? "CAPS" : ""); });
        EXPECT_EQ(barra->GetStatusText(1), agora ? "CAPS" : "") << "press " << vez + 1;
        EXPECT_GT(ObservadorEntrada::MudancasTravas(), antes);
    }
    // The lock lives in the display server and outlasts this test, so a lost key press is made up
    // for here.
    if (wxGetKeyState(WXK_CAPITAL) != ligada) teclado.Char(WXK_CAPITAL);  // as it was
    delete quadro;
    ObservadorEntrada::Desinstala();
}

TEST(KitTelasXvfb, FontComboListsTheScreensFaces) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Fontes");
    auto* fontes = new CQHFontComboBox(quadro, 10);
    EXPECT_GT(fontes->GetCount(), 0u);
    fontes->SetValue(fontes->GetString(0).Left(2));
    EXPECT_TRUE(fontes->TaOK());
    delete quadro;
}

TEST(KitTelasXvfb, DynamicScreenMovesRealWindowsAndFitsTheForm) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Linhas", wxDefaultPosition, wxSize(400, 300));
    auto* painel = new wxPanel(quadro, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    auto* referencia = new wxTextCtrl(painel, 1, "", wxPoint(40, 10), wxSize(80, 21));
    auto* edit = new wxTextCtrl(painel, 2, "", wxPoint(60, 120), wxSize(90, 21));
    auto* rotulo = new wxStaticText(painel, 3, "x", wxPoint(5, 200), wxSize(50, 13));
    auto* botao = new wxButton(painel, 4, "b", wxPoint(200, 250), wxSize(60, 24));
    quadro->Show();
    // The order counts, since the second and third moves read where edit has landed. It goes 26
    // below the reference's top (10 + 26 = 36), which puts its base at 57; so rotulo, 13 high,
    // lands at 44 and botao, 5 below the base, at 62. Each keeps its own x and size.
    CQHTelaDinamica::MoveCampos({edit}, referencia->GetRect(), CQHTelaDinamica::ABAIXO_DO_TOPO);
    CQHTelaDinamica::MoveCampos({rotulo}, edit->GetRect(), CQHTelaDinamica::BASE_ALINHADA);
    CQHTelaDinamica::MoveCampos({botao}, edit->GetRect(), CQHTelaDinamica::ABAIXO_DA_BASE);
    EXPECT_EQ(edit->GetRect(), wxRect(60, 36, 90, 21));
    EXPECT_EQ(rotulo->GetRect(), wxRect(5, 44, 50, 13));
    EXPECT_EQ(botao->GetRect(), wxRect(200, 62, 60, 24));
    // The form ends 5 below the button: 62 + 24 + 5 = 91. Its width stays.
    CQHTelaDinamica::RedimensionaTela(painel, botao);
    EXPECT_EQ(painel->GetRect(), wxRect(0, 0, 400, 91));

    // A scrolled form scrolled down: its virtual height, counted from the
    // unscrolled top, not its own size.
    auto* rolagem = new wxScrolledWindow(quadro, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    // One pixel a unit, so Scroll(0, 50) below shifts the children by 50 pixels.
    rolagem->SetScrollRate(1, 1);
    rolagem->SetVirtualSize(200, 600);
    auto* fim = new wxButton(rolagem, 5, "f", wxPoint(10, 400), wxSize(60, 24));
    rolagem->Scroll(0, 50);
    CQHTelaDinamica::RedimensionaTela(rolagem, fim);
    // Scrolled by 50, the button sits at 350 in the window; 400 + 24 + 5 = 429 only comes out when
    // the scroll is added back.
    EXPECT_EQ(rolagem->GetVirtualSize().GetHeight(), 429);
    EXPECT_EQ(rolagem->GetSize(), wxSize(200, 100));
    delete quadro;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
