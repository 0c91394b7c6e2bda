// Screen tests of the framework's form view, dialogs and tab pages under
// Xvfb: a form with fields, a two-page notebook and buttons, fed synthesized
// keys through the char hook, and the company rule through update events;
// a focused field brought into view; the main frame's default look.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/QHZVFCDialog.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCGridView.h"
#include "framework/QHZVFCMainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCTabDialog.h"
#include "framework/QHZVFCTreeView.h"
#include "framework/QHZVVelmoFormView.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// A page with two text fields, numbered base and base + 1. It counts its clearings and still lets
// the base class do them, so a test can check both that the form reached the page and that the
// fields were emptied.
class Pagina : public CQHZVFCTabDialog {
public:
    Pagina(CQHTabCtrl* tab, int base) : CQHZVFCTabDialog(tab), base_(base) {}
    wxTextCtrl* a = nullptr;
    wxTextCtrl* b = nullptr;
    int limpezas = 0;
    void LimpaCampos() override {
        ++limpezas;
        CQHZVFCTabDialog::LimpaCampos();
    }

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

// A page control (id 105) with pages "Um" (fields 1100, 1101) and "Dois"
// (1200, 1201).
CQHTabCtrl* DuasPaginas(wxWindow* pai, Pagina** p0, Pagina** p1) {
    // The pages are children of the tab control and are initialised before they are added. The
    // order of adding gives "Um" index 0 and "Dois" index 1, the numbers the tests compare with
    // the selected page.
    auto* tab = new CQHTabCtrl(pai, 105, wxDefaultPosition, wxSize(300, 150));
    *p0 = new Pagina(tab, 1100);
    (*p0)->Inicializa();
    *p1 = new Pagina(tab, 1200);
    (*p1)->Inicializa();
    tab->IncluiPasta(*p0, "Um");
    tab->IncluiPasta(*p1, "Dois");
    return tab;
}

// A form with one control of several kinds, so that clearing, enabling and key handling can be
// checked kind by kind. Cancels and presses of OK are counted instead of closing anything.
class FormTeste : public CQHZVVelmoFormView {
public:
    wxTextCtrl* edit = nullptr;
    wxComboBox* combo = nullptr;
    wxCheckBox* marca = nullptr;
    CQHEdit* qhedit = nullptr;
    wxStaticText* rotulo = nullptr;
    CQHTabCtrl* tab = nullptr;
    Pagina* p0 = nullptr;
    Pagina* p1 = nullptr;
    wxButton* ok = nullptr;
    wxButton* cancela = nullptr;
    wxTextCtrl* memo = nullptr;
    int cancelamentos = 0;
    int oks = 0;

    // Exempts edit from LimpaCampos; the clearing test expects its text to survive while the
    // others go.
    bool MantemControle(wxWindow* controle) override { return controle == edit; }
    void OnCancelar() override { ++cancelamentos; }

protected:
    void CriaControles(wxWindow* f) override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        // The tab order of wx follows the order of creation, so the controls are made in the order
        // the tests walk them: qhedit, then the tab control with its pages, then ok. The label
        // comes first but takes no focus, which leaves edit as the first control.
        rotulo = new wxStaticText(f, wxID_ANY, "Rótulo");
        edit = new wxTextCtrl(f, 101);
        const wxString itens[] = {"um", "dois"};
        combo = new wxComboBox(f, 102, "", wxDefaultPosition, wxDefaultSize, 2, itens);
        marca = new wxCheckBox(f, 103, "Marca");
        qhedit = new CQHEdit(f, 104);
        tab = DuasPaginas(f, &p0, &p1);
        ok = new wxButton(f, IDOK, "OK");
        cancela = new wxButton(f, IDCANCEL, "Cancelar");
        memo = new wxTextCtrl(f, 106, "", wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_PROCESS_ENTER);
        for (wxWindow* j : std::vector<wxWindow*>{rotulo, edit, combo, marca, qhedit, tab, ok, cancela, memo})
            s->Add(j, 0, wxEXPAND);
        f->SetSizer(s);
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++oks; });
    }
};

// Sends a key as wx would: to the focused window, climbing to its parents.
bool Tecla(int codigo, bool shift = false, bool ctrl = false) {
    // ProcessEvent is synchronous: when Tecla returns, the focus has moved and the counters have
    // changed, so a test can check them on the next line. The result tells whether some handler
    // took the key.
    wxWindow* foco = wxWindow::FindFocus();
    EXPECT_NE(foco, nullptr);
    // EXPECT_NE records the failure but does not leave the function; this return keeps the null
    // pointer from being used.
    if (!foco) return false;
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.m_shiftDown = shift;
    e.m_controlDown = ctrl;
    e.SetEventObject(foco);
    return foco->GetEventHandler()->ProcessEvent(e);
}

// The form lives in a modal window, as the kit's dialog tests do, so that
// the focus moves as on a real screen; each test body runs inside its loop.
class FormularioXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        // The program and its open company are in place before the window is made, because a form
        // without a company has its fields disabled and could not take the focus.
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->SetEmpresaUsuario("EMP", 1);
        janela = new wxDialog(nullptr, wxID_ANY, "Formulário", wxDefaultPosition, wxSize(500, 600));
        visao.SetDocument(&documento);
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(visao.CriaJanela(janela));
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(visao.GetFormulario(), 1, wxEXPAND);
        janela->SetSizer(s);
    }
    void TearDown() override {
        documento.RemoveView(&visao);
        janela->Destroy();
        // The registered pointer leads to a member of this fixture, which is about to be
        // destroyed.
        CQHZVFCPrograma::Define(nullptr);
    }
    // The steps are queued first because ShowModal blocks; its loop then runs them and
    // EndModal(99) lets it return. An ASSERT that fails inside passos leaves just passos, so
    // EndModal is still reached and the test does not hang.
    void Roda(std::function<void()> passos) {
        janela->CallAfter([this, passos] {
            passos();
            janela->EndModal(99);
        });
        janela->ShowModal();
    }
    void Foco(wxWindow* j) { j->SetFocus(); }

    CQHZVVelmoPrograma programa;
    CQHZVFCDocument documento;
    FormTeste visao;
    wxDialog* janela = nullptr;
};

// A form that fits has nothing to bring into view; one taller than its window
// still brings the focused field into view, as wx does.
TEST_F(FormularioXvfb, AFocusedFieldIsBroughtIntoViewOnlyWhereTheFormScrolls) {
    Roda([this] {
        wxScrolledWindow* f = visao.GetFormulario();
        // Gives the vertical scroll position, in scroll units; 0 is the top. The -1 start values
        // would show up if GetViewStart wrote nothing.
        const auto inicio = [f] {
            int x = -1, y = -1;
            f->GetViewStart(&x, &y);
            return y;
        };
        f->FitInside();
        Foco(visao.memo);
        // Lets the pending focus events run before the scroll position is read.
        wxTheApp->Yield(true);
        EXPECT_EQ(wxWindow::FindFocus(), visao.memo);
        EXPECT_EQ(inicio(), 0);

        // The tab control alone asks for a height of 150, so a window 120 high cannot show the
        // whole form and it has to scroll.
        janela->SetSize(500, 120);
        janela->Layout();
        f->FitInside();
        Foco(visao.edit);
        wxTheApp->Yield(true);
        // The starting point for the check below: edit is near the top and needs no scrolling, so
        // a position above 0 afterwards can be put down to focusing memo.
        ASSERT_EQ(inicio(), 0);
        Foco(visao.memo);
        wxTheApp->Yield(true);
        EXPECT_GT(inicio(), 0);
        // The rectangle is relative to the visible area as scrolled, so a top of at least 0 and a
        // bottom within the client height mean that the field shows in full.
        const wxRect campo = visao.memo->GetRect();
        EXPECT_GE(campo.GetTop(), 0);
        EXPECT_LE(campo.GetBottom(), f->GetClientSize().GetHeight());
    });
}

TEST_F(FormularioXvfb, TabAndShiftTabCrossTheNotebookPages) {
    Roda([&] {
        std::vector<wxWindow*> caminho;
        Foco(visao.qhedit);
        for (int i = 0; i < 5; ++i) {
            Tecla(WXK_TAB);
            caminho.push_back(wxWindow::FindFocus());
        }
        Tecla(WXK_TAB, true);  // back into the last page's last field
        caminho.push_back(wxWindow::FindFocus());
        Foco(visao.qhedit);
        Tecla(WXK_RETURN);  // into the first page again
        caminho.push_back(wxWindow::FindFocus());
        Foco(visao.ok);
        Tecla(WXK_PAGEUP);  // back into the last page's last field
        caminho.push_back(wxWindow::FindFocus());
        // The first five entries are the Tab presses from qhedit through both pages to ok; the
        // sixth is Shift+Tab, the seventh Enter from qhedit and the last Page Up from ok. The
        // seventh also needs a page turn, because the step before it had left the focus on the
        // second page.
        const std::vector<wxWindow*> esperado{visao.p0->a, visao.p0->b, visao.p1->a, visao.p1->b,
                                              visao.ok,    visao.p1->b, visao.p0->a, visao.p1->b};
        EXPECT_EQ(caminho, esperado);
    });
}

TEST_F(FormularioXvfb, CtrlTabTurnsPagesWithWrapOnlyInsideAPage) {
    Roda([&] {
        Foco(visao.p0->a);
        // With two pages the three presses go from 0 to 1, from 1 round to 0, and with Shift from
        // 0 round to 1. The focus has to follow to the new page's first field, or the next press
        // would not start inside a page.
        Tecla(WXK_TAB, false, true);
        EXPECT_EQ(visao.tab->PegaPastaSelecionada(), 1);
        EXPECT_EQ(wxWindow::FindFocus(), visao.p1->a);
        Tecla(WXK_TAB, false, true);  // past the last page: the first
        EXPECT_EQ(visao.tab->PegaPastaSelecionada(), 0);
        Tecla(WXK_TAB, true, true);  // before the first: the last
        EXPECT_EQ(visao.tab->PegaPastaSelecionada(), 1);
        // On a field of the form itself the form view leaves Ctrl+Tab alone.
        Foco(visao.edit);
        // Asked directly and not through Tecla, because the return value is then the view's own
        // answer; a sent event could also be taken by another handler on its way up.
        TeclaNavegacao t;
        t.tecla = VK_TAB;
        t.ctrl = true;
        EXPECT_FALSE(visao.PreTranslateMessage(t, visao.edit));
    });
}

TEST_F(FormularioXvfb, EnterPressesButtonsEscCancelsMultiLineKeepsEnter) {
    Roda([&] {
        Foco(visao.ok);
        Tecla(WXK_RETURN);
        EXPECT_EQ(visao.oks, 1);
        Foco(visao.edit);
        Tecla(WXK_ESCAPE);
        EXPECT_EQ(visao.cancelamentos, 1);
        Foco(visao.p1->a);
        Tecla(WXK_ESCAPE);  // a page offers Esc to the form
        EXPECT_EQ(visao.cancelamentos, 2);
        TeclaNavegacao t;
        t.tecla = VK_RETURN;
        // The structure is filled by hand, so the kind of control has to be given too. False means
        // that the view leaves Enter to the field, where it starts a new line.
        t.controle = TipoControleFoco::EditMultiLinha;
        EXPECT_FALSE(visao.PreTranslateMessage(t, visao.memo));
    });
}

TEST_F(FormularioXvfb, WithNoCompanyOnlyCancelStaysEnabled) {
    programa.GetAppInfo()->Limpar();
    // Sends the update events at once to the form and its children, so the test need not wait for
    // idle time.
    visao.GetFormulario()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // IsThisEnabled reads the control's own flag, where IsEnabled would also be false under a
    // disabled parent. The list takes fields from both pages, so the page that is not showing is
    // checked as well.
    for (wxWindow* j : std::vector<wxWindow*>{visao.edit, visao.combo, visao.marca, visao.qhedit,
                                              visao.p0->a, visao.p1->b, visao.ok, visao.memo})
        EXPECT_FALSE(j->IsThisEnabled()) << j->GetId();
    // Cancel must stay usable so that the form can be left; the label and the tab control are not
    // switched off either, although the fields on the pages are.
    EXPECT_TRUE(visao.cancela->IsThisEnabled());
    EXPECT_TRUE(visao.rotulo->IsThisEnabled());
    EXPECT_TRUE(visao.tab->IsThisEnabled());
    // The company opened (notice 10) enables everything again and the idle
    // update leaves it so.
    programa.GetAppInfo()->SetEmpresaUsuario("EMP", 1);
    documento.Notifica(nullptr, NOTIFICA_EMPRESA_ABERTA, nullptr);
    visao.GetFormulario()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (wxWindow* j : std::vector<wxWindow*>{visao.edit, visao.p1->b, visao.ok, visao.cancela})
        EXPECT_TRUE(j->IsThisEnabled()) << j->GetId();
}

TEST_F(FormularioXvfb, LimpaCamposClearsByKindAndKeepsWhatTheFormAsks) {
    // ChangeValue sets the text without sending a text event, so no change handler runs during the
    // preparation.
    visao.edit->ChangeValue("fica");
    visao.combo->SetSelection(1);
    visao.marca->SetValue(true);
    visao.qhedit->SetText("sai");
    visao.p1->a->ChangeValue("sai");
    visao.memo->ChangeValue("sai");
    visao.LimpaCampos();
    EXPECT_EQ(visao.edit->GetValue(), "fica");
    // The combo goes back from item 1 to its first item, 0, and not to no selection, which would
    // be -1.
    EXPECT_EQ(visao.combo->GetSelection(), 0);
    EXPECT_FALSE(visao.marca->GetValue());
    EXPECT_EQ(visao.qhedit->GetText(), "");
    EXPECT_EQ(visao.p1->a->GetValue(), "");
    EXPECT_EQ(visao.memo->GetValue(), "");
    // The form clears its pages through their own LimpaCampos, once each, whether or not the page
    // is showing.
    EXPECT_EQ(visao.p0->limpezas, 1);
    EXPECT_EQ(visao.p1->limpezas, 1);
    EXPECT_EQ(visao.GetPrimeiroControle(), visao.edit) << visao.GetPrimeiroControle()->GetClassInfo()->GetClassName();
}

TEST_F(FormularioXvfb, ExceptionInAHandlerIsReportedAndTheFormStays) {
    // Has to exist before the key is sent, since the report is read from its caixas after the loop
    // has ended.
    ApresentadorFalso apresentador;
    // wx tries the handler bound last first, so this one throws before the counter bound in
    // CriaControles is reached.
    visao.ok->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { throw std::runtime_error("falhou"); });
    Roda([&] {
        Foco(visao.ok);
        // The key counts as handled although the handler threw, and the exception does not get out
        // of the modal loop.
        EXPECT_TRUE(Tecla(WXK_RETURN));
        EXPECT_TRUE(janela->IsShown());
    });
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "falhou");
}

// A tree view on a real tree control, with a timer the test runs out.
class TemporizadorFalso : public TemporizadorTela {
public:
    // The delay is ignored: time passes when the test calls Esgota, which keeps the test quick and
    // repeatable.
    void Inicia(int) override { ativo = true; }
    void Para() override { ativo = false; }
    bool Ativo() const override { return ativo; }
    // Does nothing when the timer is stopped, as a real one would not fire. It leaves ativo alone,
    // so a false value afterwards shows that Para was called.
    void Esgota() {
        if (ativo) Dispara();
    }
    bool ativo = false;
};

// A form whose first stop is its notebook, as a paged form's.
class FormPastas : public CQHZVVelmoFormView {
public:
    CQHTabCtrl* tab = nullptr;
    Pagina* p0 = nullptr;
    Pagina* p1 = nullptr;

protected:
    void CriaControles(wxWindow* f) override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        tab = DuasPaginas(f, &p0, &p1);
        s->Add(tab, 1, wxEXPAND);
        // Stands after the notebook, so it would be the wrong answer for the first control while a
        // page is enabled.
        s->Add(new wxTextCtrl(f, 106), 0, wxEXPAND);
        f->SetSizer(s);
    }
};

// The first control is never the notebook itself (its tab strip drops the
// keys typed there): it is the first field of the first enabled page, which
// gets selected so that the field can take the focus.
TEST(FormularioPastasXvfb, FirstControlIsTheFirstEnabledPagesFirstField) {
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP", 1);
    auto* janela = new wxDialog(nullptr, wxID_ANY, "Pastas", wxDefaultPosition, wxSize(400, 300));
    CQHZVFCDocument documento;
    FormPastas visao;
    visao.SetDocument(&documento);
    ASSERT_TRUE(visao.CriaJanela(janela));
    // Each row gives the page selected beforehand, whether page 0 is enabled, the field expected
    // and the page showing afterwards. The second row starts on page 1 and expects page 0, so the
    // query itself has to turn the page; the third disables page 0 and expects the first field of
    // page 1.
    const struct {
        int selecionada;
        bool primeiraHabilitada;
        wxWindow* esperado;
        int pagina;
    } casos[] = {{0, true, visao.p0->a, 0}, {1, true, visao.p0->a, 0}, {1, false, visao.p1->a, 1}};
    for (const auto& c : casos) {
        // Page 0 is enabled again before the selection, so that no row depends on what an earlier
        // one left behind.
        visao.tab->HabilitaPasta(0, true);
        visao.tab->SelecionaPasta(c.selecionada);
        visao.tab->HabilitaPasta(0, c.primeiraHabilitada);
        // Has to come before the page check, because this call is what may change the selected
        // page.
        EXPECT_EQ(visao.GetPrimeiroControle(), c.esperado) << c.selecionada << c.primeiraHabilitada;
        EXPECT_EQ(visao.tab->PegaPastaSelecionada(), c.pagina);
    }
    documento.RemoveView(&visao);
    janela->Destroy();
    CQHZVFCPrograma::Define(nullptr);
}

// A document that writes down the text of each selection and accepts or refuses it as the test has
// set recusa. A refusal puts the view's selection back while the notice is still being handled,
// and aceito carries the answer back to the sender.
class DocumentoEscolha : public CQHZVFCDocument {
public:
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override {
        if (tipo != NOTIFICA_SELECAO || !aviso) return CQHZVFCDocument::TrataNotificacao(visao, tipo, aviso);
        auto* pedido = static_cast<PedidoSelecao*>(aviso);
        // valor1 carries the address of a string as an integer. The text is copied here, so the
        // record does not depend on how long the sender keeps that string.
        textos.push_back(*reinterpret_cast<const std::string*>(pedido->valor1));
        if (recusa) dynamic_cast<CQHZVFCView*>(visao)->RestauraSelecao();
        pedido->aceito = !recusa;
    }
    bool recusa = false;
    std::vector<std::string> textos;
};

TEST(ArvoreFCXvfb, SelectionsOnTheTreeReachTheDocumentAfterTheDelay) {
    auto* janela = new wxDialog(nullptr, wxID_ANY, "Árvore");
    // This view is not given a frame, so the dialog is made the top window before the view is
    // created.
    wxTheApp->SetTopWindow(janela);
    auto temporizador = std::make_unique<TemporizadorFalso>();
    // Taken before the move below, which empties the unique_ptr; the test uses it only inside the
    // block where the view lives.
    TemporizadorFalso* t = temporizador.get();
    DocumentoEscolha documento;
    {
        CQHZVFCTreeView visao(std::move(temporizador));
        visao.SetDocument(&documento);
        ASSERT_TRUE(visao.OnCreate(&documento, 0));
        wxTreeCtrl* arvore = visao.GetTreeCtrl();
        ASSERT_NE(arvore, nullptr);
        EXPECT_FALSE(arvore->IsThisEnabled());
        visao.OnInicializa();
        EXPECT_TRUE(arvore->IsThisEnabled());
        const wxTreeItemId raiz = arvore->AddRoot("Raiz");
        const wxTreeItemId a = arvore->AppendItem(raiz, "A");
        const wxTreeItemId b = arvore->AppendItem(raiz, "B");
        arvore->SelectItem(a);
        // The second selection comes before the timer has run out, so a single notice must reach
        // the document, with the last choice, B, and none for A.
        arvore->SelectItem(b);
        t->Esgota();
        EXPECT_EQ(documento.textos, (std::vector<std::string>{"B"}));
        documento.recusa = true;
        arvore->SelectItem(a);
        t->Esgota();
        // The refused choice was A, so the tree has to be back on B.
        EXPECT_EQ(arvore->GetSelection(), b);
        // Putting the selection back must not start another delay, or the document would be asked
        // again about a choice it had just restored.
        EXPECT_FALSE(t->ativo);
        // B from the first round and the refused A: the restored B adds no third entry.
        EXPECT_EQ(documento.textos.size(), 2u);
        documento.RemoveView(&visao);
    }
    // Cleared before the dialog is destroyed, so that the application does not keep a pointer to
    // it.
    wxTheApp->SetTopWindow(nullptr);
    janela->Destroy();
}

TEST(GradeFCXvfb, ListViewStartsDisabledWithTheMainGridId) {
    auto* janela = new wxDialog(nullptr, wxID_ANY, "Lista");
    CQHZVFCDocument documento;
    // Set before OnCreate, so that the grid is made for a document already in list mode.
    documento.SetModoLista(true);
    {
        CQHZVFCGridView visao;
        visao.SetDocument(&documento);
        visao.SetFrame(janela);
        ASSERT_TRUE(visao.OnCreate(&documento, 0));
        ASSERT_NE(visao.GetGrade(), nullptr);
        EXPECT_EQ(visao.GetGrade()->GetGridID(), "gridPrincipal");
        EXPECT_EQ(visao.GetGrade()->GetTipoSelecao(), CQHGrid::SelecaoMultipla);
        EXPECT_FALSE(visao.GetGrade()->IsThisEnabled());
        // Sent through the document and not by calling the view, so the way from notice to view
        // operation is tested too.
        documento.Notifica(nullptr, NOTIFICA_INICIALIZA, nullptr);
        EXPECT_TRUE(visao.GetGrade()->IsThisEnabled());
        documento.Notifica(nullptr, NOTIFICA_FECHA_EMPRESA, nullptr);
        EXPECT_FALSE(visao.GetGrade()->IsThisEnabled());
        documento.RemoveView(&visao);
    }
    janela->Destroy();
}

// A dialog with a field, a one-page notebook and OK, but no Cancel button. The title given to it
// selects the behaviour under test: with one, Enter is the default button; with an empty one,
// Enter moves to the next field.
class DialogoTeste : public CQHZVFCDialog {
public:
    // Keeps the pointer and not a copy, so the text must live until CriaControles has used it; the
    // tests pass literals.
    explicit DialogoTeste(const char* titulo) : titulo_(titulo) {}
    wxTextCtrl* edit = nullptr;
    wxButton* ok = nullptr;
    CQHTabCtrl* tab = nullptr;
    Pagina* p0 = nullptr;

protected:
    void CriaControles() override {
        SetTitle(titulo_);
        auto* s = new wxBoxSizer(wxVERTICAL);
        edit = new wxTextCtrl(this, 1001);
        tab = new CQHTabCtrl(this, 1003, wxDefaultPosition, wxSize(300, 150));
        p0 = new Pagina(tab, 1100);
        p0->Inicializa();
        tab->IncluiPasta(p0, "Um");
        ok = new wxButton(this, IDOK, "OK");
        s->Add(edit);
        s->Add(tab);
        s->Add(ok);
        SetSizer(s);
    }

private:
    const char* titulo_;
};

// Runs the steps inside the dialog's modal loop; its result (99: the steps
// ended it not).
int Executa(DialogoTeste& d, std::function<void()> passos) {
    // The controls must exist before the steps use them, and the steps are queued before DoModal
    // blocks.
    d.Cria(false);
    d.CallAfter([&d, passos] {
        passos();
        // The steps may have closed the dialog themselves with Enter or Esc; a second EndModal
        // would replace their result, which the tests check, with 99.
        if (d.IsModal()) d.EndModal(99);
    });
    return d.DoModal();
}

TEST(DialogoFCXvfb, CaptionShowsTheMenuFiscalHintOnce) {
    DialogoTeste d("Filtro");
    Executa(d, [&] {
        // Showing the dialog again and asking for the title once more are two chances to append
        // the hint a second time; the exact comparison below would catch either.
        d.Hide();
        d.Show();
        d.AjustaTitulo();
    });
    EXPECT_EQ(d.GetTitle(), "Filtro - (Menu Fiscal - Ctrl+M)");
}

TEST(DialogoFCXvfb, CtrlMOpensTheRegisteredMenuFiscalAndEnterIsTheDefaultButton) {
    int aberturas = 0;
    // Stands in for the screen: it counts the call and returns at once, so no second modal loop
    // opens inside the test.
    CFabricaTelas::Registra(IDD_MENU_FISCAL, [&](const ContextoTela&) {
        ++aberturas;
        return IDOK;
    });
    DialogoTeste d("Filtro");
    const int r = Executa(d, [&] {
        d.edit->SetFocus();
        EXPECT_TRUE(Tecla('M', false, true));
        // The result is IDOK if Enter pressed the default button and 99 if the dialog was still
        // open after the steps.
        Tecla(WXK_RETURN);  // the standard Enter: OK ends the dialog
    });
    // The registration outlives this test while its function refers to the local aberturas, so it
    // is replaced by an empty one. The next test also counts on nothing being registered.
    CFabricaTelas::Registra(IDD_MENU_FISCAL, {});
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(r, IDOK);
}

TEST(DialogoFCXvfb, CtrlMWithNothingRegisteredIsNotHandled) {
    DialogoTeste d("Filtro");
    // Starts as true, so the test fails if the steps never run.
    bool consumida = true;
    Executa(d, [&] {
        TeclaNavegacao t;
        t.tecla = 'M';
        t.ctrl = true;
        consumida = d.PreTranslateMessage(t, d.edit);
    });
    EXPECT_FALSE(consumida);
}

TEST(DialogoFCXvfb, WithoutCaptionEnterMovesAndEscOnAPageReachesTheOwner) {
    DialogoTeste d("");
    std::vector<wxWindow*> caminho;
    const int r = Executa(d, [&] {
        d.edit->SetFocus();
        // With no title Enter does not press OK but moves on, past the tab strip, to the first
        // field of the page.
        Tecla(WXK_RETURN);
        caminho.push_back(wxWindow::FindFocus());
        Tecla(WXK_ESCAPE);  // the page offers it to the dialog: Cancel
    });
    EXPECT_EQ(caminho, (std::vector<wxWindow*>{d.p0->a}));
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(d.GetTitle(), "");
}

TEST(MolduraFCXvfb, TheFramesDefaultsAreTheToolkitsBeforeAndAfterAThemeChange) {
    // Declared before the frames because the main frame is built on it and must be gone before it
    // is.
    wxDocManager gerenciador;
    auto* moldura = new CQHZVFCMainFrame(&gerenciador, "Moldura");
    // A plain wx frame is the measure, so no font or colour of a particular theme is written into
    // the test.
    auto* simples = new wxFrame(nullptr, wxID_ANY, "Simples");
    moldura->Show();
    simples->Show();
    const auto confere = [&](const char* quando) {
        EXPECT_EQ(moldura->GetFont(), simples->GetFont()) << quando;
        EXPECT_EQ(moldura->GetForegroundColour(), simples->GetForegroundColour()) << quando;
        EXPECT_EQ(moldura->GetBackgroundColour(), simples->GetBackgroundColour()) << quando;
    };
    confere("first asked");
    // Asked again without any change in between: a value kept after the first question has to
    // equal the one first given.
    confere("kept");
    wxSysColourChangedEvent mudanca;
    // Handled before ProcessEvent returns, so the comparison that follows sees the values after
    // the change.
    moldura->GetEventHandler()->ProcessEvent(mudanca);
    confere("after a theme change");
    // What the program sets still wins.
    moldura->SetOwnBackgroundColour(*wxRED);
    EXPECT_EQ(moldura->GetBackgroundColour(), *wxRED);
    moldura->Destroy();
    simples->Destroy();
    wxTheApp->ProcessIdle();  // deletes them while their manager lives
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
