// The panel base under Xvfb: a tab page holding a field, a panel of two
// fields and another field; keys synthesized through the char hook.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

#include "davcomum/telas/QHZVFCPanelDialog.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCTabDialog.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// The smallest panel that has an inside step and two ends. Field 21 is the first control and 20
// the last; another number leaves the focus alone.
class Painel : public CQHZVFCPanelDialog {
public:
    explicit Painel(wxWindow* pagina) : CQHZVFCPanelDialog(pagina, 107) {
        auto* s = new wxBoxSizer(wxVERTICAL);
        primeiro = new wxTextCtrl(this, 1105);
        ultimo = new wxTextCtrl(this, 1107);
        s->Add(primeiro);
        s->Add(ultimo);
        SetSizer(s);
    }
    void SetFocoCampo(uint16_t campo) override {
        if (campo == 21) primeiro->SetFocus();
        if (campo == 20) ultimo->SetFocus();
    }
    wxTextCtrl* primeiro = nullptr;
    wxTextCtrl* ultimo = nullptr;
};

class Pagina : public CQHZVFCTabDialog {
public:
    explicit Pagina(CQHTabCtrl* tab) : CQHZVFCTabDialog(tab, 103) {}
    wxTextCtrl* antes = nullptr;
    Painel* painel = nullptr;
    wxTextCtrl* depois = nullptr;

protected:
    // The controls are created in the order the tests expect Tab to follow: antes, the panel,
    // depois.
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        antes = new wxTextCtrl(this, 1046);
        painel = new Painel(this);
        depois = new wxTextCtrl(this, 1044);
        s->Add(antes);
        s->Add(painel);
        s->Add(depois);
        SetSizer(s);
    }
};

// Sends the key to the focused window as a char hook event, which climbs through the parents until
// one handles it. Without a focused window the test fails here and no event is sent.
bool Tecla(int codigo, bool shift = false) {
    wxWindow* foco = wxWindow::FindFocus();
    EXPECT_NE(foco, nullptr);
    if (!foco) return false;
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.m_shiftDown = shift;
    e.SetEventObject(foco);
    return foco->GetEventHandler()->ProcessEvent(e);
}

class PainelXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->SetEmpresaUsuario("EMP", 1);
        janela = new wxDialog(nullptr, wxID_ANY, "Painel", wxDefaultPosition, wxSize(400, 400));
        tab = new CQHTabCtrl(janela, 1001, wxDefaultPosition, wxSize(380, 300));
        pagina = new Pagina(tab);
        pagina->Inicializa();
        tab->IncluiPasta(pagina, "Principal");
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(tab, 1, wxEXPAND);
        janela->SetSizer(s);
        janela->Layout();
    }
    // Only the dialog is destroyed by hand, since the tab control, the page and its fields are its
    // descendants.
    void TearDown() override {
        janela->Destroy();
        CQHZVFCPrograma::Define(nullptr);
    }
    // The path of the focus after each key, starting on `inicio`.
    std::vector<wxWindow*> Caminho(wxWindow* inicio,
                                   const std::vector<std::pair<int, bool>>& teclas) {
        std::vector<wxWindow*> r;
        // Queued before ShowModal because that call blocks until EndModal; the keys are then sent
        // from inside the modal loop. The captured references stay valid, as this method cannot
        // return before the loop ends. The starting window is not recorded, so three keys give
        // three entries.
        janela->CallAfter([&] {
            inicio->SetFocus();
            for (const auto& [codigo, shift] : teclas) {
                Tecla(codigo, shift);
                r.push_back(wxWindow::FindFocus());
            }
            janela->EndModal(99);
        });
        janela->ShowModal();
        return r;
    }

    ApresentadorFalso apresentador;
    CQHZVVelmoPrograma programa;
    wxDialog* janela = nullptr;
    CQHTabCtrl* tab = nullptr;
    Pagina* pagina = nullptr;
};

}  // namespace

// The first Tab enters the panel from antes and the second stays inside. On the third the walk
// from ultimo wraps to primeiro, which makes the panel hand the key to the page, and the page goes
// on to depois.
TEST_F(PainelXvfb, TabLeavesThePanelAtItsEndIntoThePageOrder) {
    Painel* p = pagina->painel;
    EXPECT_EQ(Caminho(pagina->antes, {{WXK_TAB, false}, {WXK_TAB, false}, {WXK_TAB, false}}),
              (std::vector<wxWindow*>{p->primeiro, p->ultimo, pagina->depois}));
}

// The same path in reverse: the panel is entered at its last field, and the third key wraps from
// primeiro to ultimo, so the page receives it and moves to antes.
TEST_F(PainelXvfb, ShiftTabLeavesThePanelAtItsStartBackwards) {
    Painel* p = pagina->painel;
    EXPECT_EQ(Caminho(pagina->depois, {{WXK_TAB, true}, {WXK_TAB, true}, {WXK_TAB, true}}),
              (std::vector<wxWindow*>{p->ultimo, p->primeiro, pagina->antes}));
}

// Enter is pressed on the first field and must stay in the panel; PageDown is pressed on the last
// and must reach the page's next field.
TEST_F(PainelXvfb, EnterAndPageDownMoveOnLikeTab) {
    Painel* p = pagina->painel;
    EXPECT_EQ(Caminho(p->primeiro, {{WXK_RETURN, false}, {WXK_PAGEDOWN, false}}),
              (std::vector<wxWindow*>{p->ultimo, pagina->depois}));
}

TEST_F(PainelXvfb, FocusByFieldNumber) {
    Painel* p = pagina->painel;
    std::vector<wxWindow*> r;
    janela->CallAfter([&] {
        // Starts outside the panel, so that finding the focus on ultimo proves the call for field
        // 20 moved it.
        pagina->antes->SetFocus();
        p->SetFocoCampo(20);
        r.push_back(wxWindow::FindFocus());
        // No control has number 99, so the focus must stay where field 20 put it and the same
        // window is recorded twice.
        p->SetFocoCampo(99);
        r.push_back(wxWindow::FindFocus());
        janela->EndModal(99);
    });
    janela->ShowModal();
    EXPECT_EQ(r, (std::vector<wxWindow*>{p->ultimo, p->ultimo}));
}

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
