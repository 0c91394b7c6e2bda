// Screen smoke tests of the look-up edits under Xvfb: a dialog with a client
// edit answers F4 through a fake look-up dialog.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>

#include "plataforma/TiposWin.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHAboutBoxDlg.h"
#include "vbtelas/kit/QHBotaoConsulta.h"
#include "vbtelas/kit/QHCheckedTreeCtrl.h"
#include "vbtelas/kit/QHTreeView.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

// Handling one event may queue others, hence several rounds. Yield(true) returns quietly when a
// yield is already running, which matters because the tests call this from inside event handlers.
void Processa() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// The event goes straight to the window's handlers, so they have run when this returns. Id and
// source object are filled in by hand because handlers may select on them. No character or key-up
// event follows.
void Tecla(wxWindow* janela, int codigo) {
    wxKeyEvent baixo(wxEVT_KEY_DOWN);
    baixo.m_keyCode = codigo;
    baixo.SetEventObject(janela);
    baixo.SetId(janela->GetId());
    janela->GetEventHandler()->ProcessEvent(baixo);
}

// The smallest form a client edit needs: the edit, a label for the name and an OK button. The
// pointers stay null until CriaControles runs, and the dialog owns the controls.
class DialogoCliente : public CQHDialogEx {
public:
    DialogoCliente() : CQHDialogEx(9200) {}
    CQHEditCliente* cliente = nullptr;
    wxStaticText* rotulo = nullptr;
    wxButton* ok = nullptr;

protected:
    void CriaControles() override {
        auto* s = new wxBoxSizer(wxVERTICAL);
        cliente = new CQHEditCliente(this, 3001);
        rotulo = new wxStaticText(this, 3002, "");
        ok = new wxButton(this, IDOK, "OK");
        s->Add(cliente);
        s->Add(rotulo);
        s->Add(ok);
        SetSizerAndFit(s);
        // The label is passed by id, not by pointer, so 3002 must match the id it was created with
        // above.
        cliente->SetStatic(3002);
        cliente->Inicializa("EMP01", 1, 1);
    }
};

TEST(ConsultaXvfb, ClientEditAnswersF4ThroughTheLookupDialog) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CQHDadosCliente c;
    c.SetPonteiroCliente(8);
    c.SetCodigo("C8");
    c.SetNome("Carla");
    // The same record is stored under its pointer, 8, and its code, "C8", so a look-up by either
    // finds Carla.
    instala.Dados().DefineRegistro(8u, c);
    instala.Dados().DefineRegistroCodigo("C8", c);
    int aberturas = 0;
    CFabricaTelas::Registra(IDD_CONSULTA_CLIENTE, [&](const ContextoTela& contexto) {
        ++aberturas;
        // The fake dialog answers with the pointer alone. The code and name checked below must
        // therefore come from the edit reading record 8, not from the dialog.
        contexto.consulta->ponteiroEscolhido = 8;
        return IDOK;
    });
    DialogoCliente d;
    d.InicializaDlgSemDoModal("EMP01", 1, 1, true);
    d.Cria(true);
    // The checks are queued here and run once InicializaDlg, called below, is dispatching events.
    // They use EXPECT rather than ASSERT, because an early return would skip EndModal and leave
    // the dialog open.
    d.CallAfter([&] {
        Processa();
        EXPECT_NE(d.cliente->GetBotao(), nullptr);
        d.cliente->SetFocus();
        Processa();
        Tecla(d.cliente, WXK_F4);
        Processa();
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(d.cliente->GetValue(), "C8");
        EXPECT_EQ(d.rotulo->GetLabel(), "Carla");
        CQHDadosCliente lido;
        EXPECT_EQ(d.cliente->GetPosicao(&lido), 8u);
        EXPECT_TRUE(apresentador.caixas.empty());
        if (d.IsModal()) d.EndModal(99);
    });
    d.InicializaDlg();
    // The registry outlives this test, while the maker holds a reference to the local aberturas;
    // an empty maker takes its place before that variable goes away.
    CFabricaTelas::Registra(IDD_CONSULTA_CLIENTE, {});
}

// A form's idle-time update decides every control by its id, the look-up
// button's shared id included; the button must follow its edit, or the two
// updates toggle it and the program redraws on every idle pass.
TEST(ConsultaXvfb, LookupButtonFollowsItsEditThroughIdleUpdates) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Consulta");
    auto* cliente = new CQHEditCliente(quadro, 3001);
    cliente->Inicializa("EMP01", 1, 1);
    ASSERT_NE(cliente->GetBotao(), nullptr);
    // The two handlers disagree on purpose: the edit's id is disabled, while the button's shared
    // id is enabled. The button has to end up as its edit does.
    quadro->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, 3001);
    quadro->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); },
                 CQHBotaoConsulta::ID_BOTAO);
    // A single pass could give the right state by chance of order; the second shows that it holds
    // instead of toggling.
    for (int passo = 0; passo < 2; ++passo) {
        quadro->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(cliente->IsEnabled());
        EXPECT_FALSE(cliente->GetBotao()->IsEnabled()) << "pass " << passo;
    }
    quadro->Destroy();
    // Destroy only schedules a top-level window for deletion, so events are processed here to let
    // it happen before the test's support objects are gone.
    Processa();
}

TEST(ConsultaXvfb, CheckedTreeKeepsParentsAndChildrenInStep) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Arvore");
    auto* arvore = new CQHCheckedTreeCtrl(quadro, 10);
    const wxTreeItemId raiz = arvore->AddRoot("oculta");
    const wxTreeItemId pai = arvore->AppendItem(raiz, "Opções");
    const wxTreeItemId a = arvore->AppendItem(pai, "A");
    const wxTreeItemId b = arvore->AppendItem(pai, "B");
    EXPECT_EQ(arvore->GetCheck(a), 0);
    // A parent's state is derived from its children: 0 is unchecked, 1 checked and 2 mixed. With A
    // checked and B not, the parent reads 2; checking B makes it 1, and adding the unchecked C
    // brings it back to 2.
    arvore->SetCheck(a, 1);
    EXPECT_EQ(arvore->GetCheck(pai), 2);
    // The space key carries no item, so B has to be the selected one first.
    arvore->SelectItem(b);
    wxKeyEvent espaco(wxEVT_CHAR);
    espaco.m_keyCode = WXK_SPACE;
    arvore->GetEventHandler()->ProcessEvent(espaco);
    EXPECT_EQ(arvore->GetCheck(b), 1);
    EXPECT_EQ(arvore->GetCheck(pai), 1);
    arvore->AppendItem(pai, "C");
    EXPECT_EQ(arvore->GetCheck(pai), 2);

    CQHTreeView vista;
    vista.Cria(quadro);
    vista.SetUtilizaMecanismoBusca(1);
    // The range runs from 30/12/2026 to 02/01/2027, across a year's end. So 01/01/27 is found,
    // while 03/01/27, one day past the end, is not.
    vista.IncluiDatas("Notas", 1, 20261230, 20270102, 1);
    EXPECT_FALSE(vista.SelectItem("03/01/27"));
    EXPECT_TRUE(vista.SelectItem("01/01/27"));
    EXPECT_EQ(vista.GetTreeCtrl()->GetItemText(vista.GetTreeCtrl()->GetSelection()), "01/01/27");
    delete quadro;
}

TEST(ConsultaXvfb, AboutBoxOpensWithItsCaptionAndClosesOnEnter) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    CQHAboutBoxDlg d("Caixa", 0);
    d.InicializaDlgSemDoModal("EMP01", 1, 1, false);
    d.Cria(false);
    // Both texts are copied while the dialog is open and compared after it has closed.
    wxString caption, versao;
    d.CallAfter([&] {
        Processa();
        caption = d.GetTitle();
        versao = d.FindWindow(IDC_SOBRE_VERSAO)->GetLabel();
        wxWindow* foco = wxWindow::FindFocus();
        EXPECT_EQ(foco, d.FindWindow(IDOK));
        wxKeyEvent e(wxEVT_CHAR_HOOK);
        e.m_keyCode = WXK_RETURN;
        e.SetEventObject(foco);
        if (foco) foco->GetEventHandler()->ProcessEvent(e);
        Processa();
        // If Enter did not close the dialog, this ends it with 99, and the IDOK check below fails
        // instead of the test hanging.
        if (d.IsModal()) d.EndModal(99);
    });
    EXPECT_EQ(d.InicializaDlg(), IDOK);
    // Only the start and end are compared, which leaves the middle of the caption free to change.
    EXPECT_TRUE(caption.StartsWith("Sobre ")) << caption;
    EXPECT_TRUE(caption.EndsWith(" - Caixa")) << caption;
    EXPECT_TRUE(versao.StartsWith(wxString::FromUTF8("Caixa - Versão "))) << versao;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
