// Screen smoke tests of the fiscal menu's dialogs under Xvfb: each opens
// through the screen factory over the software printer and the in-memory
// back end, is driven by synthesized events and closes.

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/menufiscal/LogicaMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/QHMenuFiscalDlg.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

namespace {

// ProcessEvent runs the handler before it returns, so callers can check focus, boxes or visibility
// on the next line. A missing button ends only this helper, not the calling test.
void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

// Fixture that drives modal dialogs. Abre does not return until its dialog closes, so a test first
// registers an action through Ao, and that action must close the dialog itself.
class MenuFiscalXvfb : public MenuFiscalTeste {
protected:
    void SetUp() override {
        MenuFiscalTeste::SetUp();
        RegistraTelasMenuFiscal();
        filtro = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
    }
    void TearDown() override {
        // The action filter goes first, while the rest of the fixture still stands. The factory
        // and the report generator are static, so they are emptied by hand or the next test would
        // inherit them.
        filtro.reset();
        for (uint32_t id : kIds) CFabricaTelas::Registra(id, {});
        CQHMenuFiscalDlg::DefineGeradorIdentificacao({});
        MenuFiscalTeste::TearDown();
    }
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        // The condition limits the action to the dialog with this id, so another one opened
        // meanwhile is left alone. The id is captured by value because the condition outlives this
        // call.
        filtro->Ao(std::move(acao),
                   [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    // The printer access is left out here; tests that need it set acessoECF themselves. The
    // connection stays owned by dono.
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = dono.GetConexoes();
        return c;
    }

    // TearDown unregisters exactly these ids and the first test opens each of them, so a newly
    // registered dialog has to be added here for both.
    static constexpr uint32_t kIds[] = {12118, 12119, 12137, 12209, 12197, 12160, 12193, 12176, 11168, 12171};
    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro;
};

TEST_F(MenuFiscalXvfb, EveryDialogOpensThroughTheFactoryAndCancels) {
    for (uint32_t id : kIds) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(CFabricaTelas::Existe(id));
        // IDCANCEL alone proves little, since Abre also returns it for a dialog that was never
        // shown. The flag tells the two apart.
        bool aberto = false;
        Ao(id, [&](CQHDialog& d) {
            aberto = true;
            Clica(&d, IDCANCEL);
        });
        ContextoTela c = Contexto();
        c.acessoECF = acesso.get();
        EXPECT_EQ(CFabricaTelas::Abre(id, c), IDCANCEL);
        EXPECT_TRUE(aberto);
    }
}

TEST_F(MenuFiscalXvfb, MenuListsNineFunctionsAndRunsTheChosenOne) {
    Ao(12118, [](CQHDialog& d) {
        auto* lista = dynamic_cast<wxListBox*>(d.FindWindow(LogicaMenuFiscal::IDC_LISTA));
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->GetCount(), 9u);
        EXPECT_EQ(TextoDeWx(lista->GetString(0)), "LX");
        EXPECT_EQ(lista->GetSelection(), 0);
        // SetSelection sends no event in wxWidgets, so the OK handler has to read the selection
        // from the list itself. Index 6 is the seventh entry.
        lista->SetSelection(6);
        Clica(&d, IDOK);
    });
    EXPECT_EQ(CFabricaTelas::Abre(12118, Contexto()), IDOK);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 34);
}

// Function 4 was "not available" until the registration gave the menu its
// identification report: the report reaches the tape as a management report.
TEST_F(MenuFiscalXvfb, IdentificationReportIsPrintedAsManagementReport) {
    // A fatal assertion inside PreparaVenda would end only that function; this wrapper ends the
    // test too.
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    Ao(12118, [](CQHDialog& d) {
        auto* lista = dynamic_cast<wxListBox*>(d.FindWindow(LogicaMenuFiscal::IDC_LISTA));
        ASSERT_NE(lista, nullptr);
        lista->SetSelection(4);
        Clica(&d, IDOK);
    });
    // The answer is scripted before the menu opens, because the question, box 194, comes up while
    // Abre is still running.
    apresentador.respostas = {IDYES};
    const std::string antes = Bobina();
    ContextoTela c = Contexto();
    c.acessoECF = acesso.get();
    EXPECT_EQ(CFabricaTelas::Abre(12118, c), IDOK);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{194});
    // The tape already holds the output of the preparation; cutting off that length leaves only
    // what the report printed.
    const std::string impresso = Bobina().substr(antes.size());
    EXPECT_NE(impresso.find("IDENT. PAF-ECF"), std::string::npos) << impresso;
    EXPECT_NE(impresso.find("Nr. do Laudo:"), std::string::npos) << impresso;
    EXPECT_NE(impresso.find("ECF HABILITADOS"), std::string::npos) << impresso;
}

TEST_F(MenuFiscalXvfb, MenuWithoutCompanyShowsKitNotice) {
    ContextoTela c = Contexto();
    c.empresa.clear();
    // No action is registered, because the notice must come up without any dialog opening.
    EXPECT_EQ(CFabricaTelas::Abre(12118, c), IDCANCEL);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Empresa não inicializada!");
}

TEST_F(MenuFiscalXvfb, RegistersRefuseNoBranchWithFocusOnBranch) {
    Ao(12197, [](CQHDialog& d) {
        Clica(&d, IDOK);
        // Focus is read while the dialog is still open. The refusal does not close it, hence the
        // cancel at the end of the action.
        wxWindow* foco = wxWindow::FindFocus();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->GetId(), LogicaRegistrosPAF::IDC_FILIAL);
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(12197, Contexto()), IDCANCEL);
    ASSERT_FALSE(apresentador.caixas.empty());
    EXPECT_EQ(apresentador.caixas[0].numero, 129);
}

TEST_F(MenuFiscalXvfb, MirrorWithoutPrinterIsNotShown) {
    ASSERT_TRUE(controle.Desliga());
    bool aberto = false;
    // Registered although the dialog must not open: if it did, the action would close it and the
    // flag would fail the test, instead of Abre waiting for input.
    Ao(12137, [&](CQHDialog& d) {
        aberto = true;
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(12137, Contexto()), IDCANCEL);
    EXPECT_FALSE(aberto);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 31);
}

TEST_F(MenuFiscalXvfb, SpedFiscalRefusesNoBranchWithFocusOnBranch) {
    // The same refusal as in the registers dialog, with its own branch control: message 129, focus
    // on the branch, dialog still open.
    Ao(LogicaArquivosFisco::Sped::IDD, [](CQHDialog& d) {
        Clica(&d, IDOK);
        wxWindow* foco = wxWindow::FindFocus();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->GetId(), LogicaArquivosFisco::Sped::IDC_FILIAL);
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(LogicaArquivosFisco::Sped::IDD, Contexto()), IDCANCEL);
    ASSERT_FALSE(apresentador.caixas.empty());
    EXPECT_EQ(apresentador.caixas[0].numero, 129);
}

// The local base's warning reaches the operator; the dialog stays open.
TEST_F(MenuFiscalXvfb, SintegraOnTheLocalBaseShowsWarning545AndStays) {
    dados.DefineAviso("GerarArquivoConvenio5795", 545);
    bool aberto = false;
    Ao(LogicaArquivosFisco::Sintegra::IDD, [&](CQHDialog& d) {
        Clica(&d, IDOK);
        // Read between OK and cancel, the only moment that shows whether the warning left the
        // dialog open.
        aberto = d.IsShown();
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(LogicaArquivosFisco::Sintegra::IDD, Contexto()), IDCANCEL);
    EXPECT_TRUE(aberto);
    // Comparing the whole list also proves that no second, general failure box follows the
    // warning.
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{545});
}

}  // namespace

// The tests build real wxWidgets windows, so they run through this helper rather than through the
// stock main of GoogleTest.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
