// Screen smoke tests of the device dialogs under Xvfb: the scale settings
// store what the lists show and reopen on it, the non-fiscal printer
// reopens on "USB", the TEF folders are kept, the scale message ignores
// Enter and Esc gives up, the TEF choice offers what the flags allow and
// never TECBAN. Each dialog runs modally; an action runs once it is shown.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"
#include "vbtelas/impressora/ModeloConfiguracaoTEF.h"
#include "vbtelas/impressora/ModeloConfigurarImpNaoFiscal.h"
#include "vbtelas/impressora/QHComboPortaCOM.h"
#include "vbtelas/impressora/QHConfiguracaoBalancaCaixaDlg.h"
#include "vbtelas/impressora/QHConfiguracaoTEFDlg.h"
#include "vbtelas/impressora/QHConfigurarImpNaoFiscalDlg.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/venda/ModeloFuncaoAdmTef.h"
#include "vbtelas/venda/QHFuncaoAdmTefDlg.h"
#include "vbtelas/venda/QHMensagemBalancaDlg.h"

namespace {

// Sends the button event straight to the control's handler, which runs before this returns. A
// missing control fails the test but leaves only this function, so the caller's steps go on.
void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

// Delivers the key as a char hook to the focused window, or to the dialog when nothing has the
// focus. The hook event propagates from a child to its parents, so the dialog sees it either way.
void Tecla(wxWindow* dlg, int codigo) {
    wxWindow* foco = wxWindow::FindFocus();
    wxWindow* alvo = foco ? foco : dlg;
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetEventObject(alvo);
    alvo->GetEventHandler()->ProcessEvent(e);
}

// Gives null when the control is missing or is not a combo box; the callers use the result
// unchecked.
wxComboBox* Lista(wxWindow* dlg, int id) { return dynamic_cast<wxComboBox*>(dlg->FindWindow(id)); }

// Gives each test its own registry folder, a presenter that records message boxes instead of
// showing them, and the filter that acts on a dialog once it is modal.
class DispositivosXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first GravaTexto, so that the keys are written to the temporary
        // folder.
        setenv("VB_REGISTRY", pasta_.Caminho().c_str(), 1);
        ASSERT_EQ(mkdir(pasta_.Arquivo("inst").c_str(), 0700), 0);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         pasta_.Arquivo("inst") + "/"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
        // The two port names share a prefix: a search for "ttyS1" that matched only the beginning
        // could stop at "ttyS10". The tests use both names.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "HARDWARE\\DEVICEMAP\\SERIALCOMM",
                                         "Serial0", "ttyS1"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "HARDWARE\\DEVICEMAP\\SERIALCOMM",
                                         "Serial1", "ttyS10"));
        filtro_ = std::make_unique<AcaoDialogoTeste<wxDialog>>();
    }

    // Runs the dialog modally; acao runs once it shows, then the dialog
    // ends with 99 unless the action ended it.
    template <class D>
    int Executa(D& dlg, std::function<void(wxDialog&)> acao) {
        // The action is armed first because DoModal does not return until the dialog ends.
        filtro_->Ao(std::move(acao));
        return dlg.DoModal();
    }

    PastaTemporaria pasta_;
    ApresentadorFalso apresentador_;
    std::unique_ptr<AcaoDialogoTeste<wxDialog>> filtro_;
};

// Stores settings through one dialog, reads them back through a new model, then reopens a second
// dialog to see the same selections.
TEST_F(DispositivosXvfb, ScaleSettingsStoreTheListsAndReopenOnThem) {
    using M = ModeloConfiguracaoBalanca;
    {
        // The inner block destroys this dialog before the settings are read, so nothing can come
        // from its controls.
        CQHConfiguracaoBalancaCaixaDlg dlg;
        Executa(dlg, [](wxDialog& d) {
            Lista(&d, M::IDC_MODELO)->SetSelection(1);
            Lista(&d, M::IDC_PORTA)->SetSelection(1);  // ttyS10, number 11
            Lista(&d, M::IDC_BITS_POR_SEGUNDO)->SetSelection(7);
            Lista(&d, M::IDC_BITS_DE_DADOS)->SetSelection(4);
            // List positions and stored values differ: item 3 of the parity list is stored as 0,
            // and item 7 of the speed list as 9600.
            Lista(&d, M::IDC_PARIDADE)->SetSelection(3);        // "Nenhum"
            Lista(&d, M::IDC_BITS_DE_PARADA)->SetSelection(1);  // "1"
            Lista(&d, M::IDC_TIMEOUT)->SetSelection(3);
            Clica(&d, M::IDC_APLICAR);
        });
    }
    // No message box means the settings were accepted. It also makes the box counted at the end
    // belong to the refused parity.
    EXPECT_TRUE(apresentador_.caixas.empty());
    const M::Tela t = M().BuscaDados();
    EXPECT_EQ(t.modelo, 1u);
    EXPECT_EQ(t.porta, 11);
    EXPECT_EQ(t.bitsPorSegundo, 9600u);
    EXPECT_EQ(t.paridade, 0);
    CQHConfiguracaoBalancaCaixaDlg reaberto;
    Executa(reaberto, [](wxDialog& d) {
        EXPECT_EQ(Lista(&d, M::IDC_PORTA)->GetSelection(), 1);
        EXPECT_EQ(Lista(&d, M::IDC_PARIDADE)->GetSelection(), 3);
        EXPECT_EQ(Lista(&d, M::IDC_TIMEOUT)->GetSelection(), 3);
        // The empty parity item is refused.
        Lista(&d, M::IDC_PARIDADE)->SetSelection(0);
        // Position 0 is a blank entry, so applying it must bring up message 649.
        Clica(&d, M::IDC_APLICAR);
    });
    ASSERT_EQ(apresentador_.caixas.size(), 1u);
    EXPECT_EQ(apresentador_.caixas[0].numero, 649);
}

// Opens on a stored "USB", which is not one of the serial ports in the registry, then changes to
// "ttyS1" and checks that exactly this name is stored although "ttyS10" also exists.
TEST_F(DispositivosXvfb, NonFiscalPrinterReopensOnUsbAndOnTheExactPort) {
    using M = ModeloConfigurarImpNaoFiscal;
    ASSERT_TRUE(M::SetDados({true, "Bematech MP-4200 TH", "USB", true}, nullptr));
    CQHConfigurarImpNaoFiscalDlg dlg;
    Executa(dlg, [](wxDialog& d) {
        auto* porta = dynamic_cast<CQHComboPortaCOM*>(d.FindWindow(M::IDC_PORTA));
        ASSERT_NE(porta, nullptr);
        EXPECT_EQ(porta->GetPorta(), "USB");
        EXPECT_EQ(Lista(&d, M::IDC_MODELO)->GetSelection(), 6);
        porta->SetPorta("ttyS1");
        EXPECT_EQ(porta->GetPorta(), "ttyS1");
        Clica(&d, IDOK);
    });
    EXPECT_EQ(M::GetDados().porta, "ttyS1");
}

TEST_F(DispositivosXvfb, TefFoldersAreKept) {
    using M = ModeloConfiguracaoTEF;
    CQHConfiguracaoTEFDlg dlg;
    const int r = Executa(dlg, [](wxDialog& d) {
        // ChangeValue sets the text without sending a text event, unlike SetValue, so the folders
        // are stored by the OK click alone.
        dynamic_cast<wxTextCtrl*>(d.FindWindow(M::IDC_REQUISICAO))->ChangeValue("/tmp/req");
        dynamic_cast<wxTextCtrl*>(d.FindWindow(M::IDC_RESPOSTA))->ChangeValue("/tmp/resp");
        Clica(&d, M::IDC_OK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(M::GetDadosRegistry().requisicao, "/tmp/req");
    EXPECT_EQ(M::GetDadosRegistry().resposta, "/tmp/resp");
}

TEST_F(DispositivosXvfb, ScaleMessageIgnoresEnterAndEscGivesUp) {
    CQHMensagemBalancaDlg dlg;
    ModeloMensagemBalanca::Seams seams;
    // The seam answers true for any number, so the model needs nothing outside the test to decide
    // this.
    seams.podeInformar = [](uint32_t) { return true; };
    dlg.SetModelo(std::make_unique<ModeloMensagemBalanca>(1, seams));
    dlg.SetTextoErro("Falha");
    bool aberto = false;
    const int r = Executa(dlg, [&](wxDialog& d) {
        Tecla(&d, WXK_RETURN);
        // Read between the two keys: had Enter ended the dialog, IsModal would already be false
        // here. The check itself waits until the dialog has closed.
        aberto = d.IsModal();
        Tecla(&d, WXK_ESCAPE);
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(r, IDCANCEL);
    // Giving up must show in the model's answer as well as in the dialog's result.
    EXPECT_EQ(dlg.GetModelo()->GetRespostaBalanca().resposta, 2);
}

TEST_F(DispositivosXvfb, TefChoiceOffersWhatTheFlagsAllowAndNeverTecban) {
    using M = ModeloFuncaoAdmTef;
    // With flags 0 the button is disabled and nothing is clicked, so the filter ends the dialog
    // with 99 and the manager stays 0. With flags 3 the click ends it with IDOK and manager 1.
    for (uint8_t flags : {0, 3}) {
        CQHFuncaoAdmTefDlg dlg;
        dlg.SetFlagsTEF(flags);
        const int r = Executa(dlg, [flags](wxDialog& d) {
            EXPECT_EQ(d.FindWindow(M::IDC_CIELO_REDECARD)->IsEnabled(), flags != 0);
            // Checked in both rounds, so the button stays hidden whichever of the two flag values
            // is set.
            EXPECT_FALSE(d.FindWindow(M::IDC_TECBAN)->IsShown());
            if (flags) Clica(&d, M::IDC_CIELO_REDECARD);
        });
        EXPECT_EQ(r, flags ? IDOK : 99);
        EXPECT_EQ(dlg.GetGerenciador(), flags ? 1 : 0);
    }
}

}  // namespace

// Takes the place of GoogleTest's stock main, since the dialogs need wxWidgets running around the
// tests.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
