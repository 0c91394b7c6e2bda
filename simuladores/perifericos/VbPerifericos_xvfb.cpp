// VbPerifericos under Xvfb: its window and each settings dialog its buttons
// open show every label and button whole at 1024x768; "Balança..." stores
// on OK as on "Aplicar".

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/docview.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/Registro.h"
#include "simuladores/perifericos/VbPerifericosApp.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"
#include "vbtelas/impressora/TelasConfiguracaoDispositivos.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"

namespace {

class VbPerifericosXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_EQ(mkdir(pasta.Arquivo("inst").c_str(), 0700), 0);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         pasta.Arquivo("inst") + "/"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "HARDWARE\\DEVICEMAP\\SERIALCOMM",
                                         "Serial0", "ttyS1"));
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        RegistraTelasConfiguracaoDispositivos();
        moldura = new CQHZVVelmoMainFrame(&gerenciador, CVbPerifericosApp::kTitulo);
        wxTheApp->SetTopWindow(moldura);
    }
    void TearDown() override {
        wxTheApp->SetTopWindow(nullptr);
        delete moldura;  // at once: a shown frame still gets events after its manager is gone
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // Presses the panel's button of the screen; acao runs in its dialog,
    // which then ends with 99 unless the action ended it.
    void Abre(wxWindow* painel, uint32_t tela, std::function<void(wxDialog&)> acao) {
        AcaoDialogoTeste<wxDialog> dialogo;
        bool aberto = false;
        dialogo.Ao([&](wxDialog& d) {
            aberto = true;
            acao(d);
        });
        wxWindow* botao = painel->FindWindow(static_cast<int>(tela));
        ASSERT_NE(botao, nullptr);
        wxCommandEvent clique(wxEVT_BUTTON, botao->GetId());
        clique.SetEventObject(botao);
        botao->GetEventHandler()->ProcessEvent(clique);
        EXPECT_TRUE(aberto);
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CQHZVVelmoPrograma programa;
    wxDocManager gerenciador;
    CQHZVVelmoMainFrame* moldura = nullptr;
};

// At 1024x768 the window and each dialog of its buttons show every label
// and button whole, nothing drawn over another.
TEST_F(VbPerifericosXvfb, WindowAndEverySettingsDialogFitTheOfficeScreen) {
    wxWindow* painel = CVbPerifericosApp::CriaPainel(moldura);
    moldura->Show();
    EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbperifericos"), "");
    for (const uint32_t tela : CVbPerifericosApp::kTelas) {
        SCOPED_TRACE(tela);
        AcaoDialogoTeste<wxDialog> dialogo;
        std::string faltas = "not opened";
        dialogo.Ao([&faltas, tela](wxDialog& d) {
            faltas = ConfereTela(&d, kTelaEscritorio, "vbperifericos_" + std::to_string(tela));
        });
        wxWindow* botao = painel->FindWindow(static_cast<int>(tela));
        ASSERT_NE(botao, nullptr);
        wxCommandEvent clique(wxEVT_BUTTON, botao->GetId());
        clique.SetEventObject(botao);
        botao->GetEventHandler()->ProcessEvent(clique);
        EXPECT_EQ(faltas, "");
    }
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero << " " << caixa.texto;
}

wxComboBox* Lista(wxWindow* d, int id) { return dynamic_cast<wxComboBox*>(d->FindWindow(id)); }

void Clica(wxWindow* d, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(d->FindWindow(id));
    d->FindWindow(id)->GetEventHandler()->ProcessEvent(e);
}

// OK on a form with a model and 4800 bit/s only stored nothing and said
// nothing; reopened, every field was empty. OK checks and stores as
// "Aplicar" does: the first missing field is named (646, the port) and the
// dialog stays; once the form is whole, OK stores and closes.
TEST_F(VbPerifericosXvfb, ScaleOkOnAnIncompleteFormSaysWhatIsMissingAndStoresOnceWhole) {
    using M = ModeloConfiguracaoBalanca;
    wxWindow* painel = CVbPerifericosApp::CriaPainel(moldura);
    moldura->Show();
    bool abertoAposOk = false;
    int fim = 0;
    Abre(painel, M::IDD, [&](wxDialog& d) {
        EXPECT_EQ(ConfereTela(&d, kTelaEscritorio, "vbperifericos_balanca"), "");
        Lista(&d, M::IDC_MODELO)->SetSelection(1);
        wxComboBox* bps = Lista(&d, M::IDC_BITS_POR_SEGUNDO);
        bps->SetSelection(bps->FindString("4800"));
        ASSERT_NE(bps->GetSelection(), wxNOT_FOUND);
        Clica(&d, IDOK);
        abertoAposOk = d.IsModal();
        if (!abertoAposOk) return;
        Lista(&d, M::IDC_PORTA)->SetSelection(0);  // ttyS1, number 2
        Lista(&d, M::IDC_BITS_DE_DADOS)->SetSelection(4);
        Lista(&d, M::IDC_PARIDADE)->SetSelection(3);        // "Nenhum"
        Lista(&d, M::IDC_BITS_DE_PARADA)->SetSelection(1);  // "1"
        Lista(&d, M::IDC_TIMEOUT)->SetSelection(3);
        Clica(&d, IDOK);
        fim = d.IsModal() ? 0 : d.GetReturnCode();
    });
    EXPECT_TRUE(abertoAposOk);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 646);
    apresentador.caixas.clear();
    EXPECT_EQ(fim, IDOK);
    const M::Tela t = M().BuscaDados();
    EXPECT_EQ(t.modelo, 1u);
    EXPECT_EQ(t.porta, 2);
    EXPECT_EQ(t.bitsPorSegundo, 4800u);
    EXPECT_EQ(t.paridade, 0);
    // Reopened, the form shows what OK stored.
    Abre(painel, M::IDD, [](wxDialog& d) {
        EXPECT_EQ(Lista(&d, M::IDC_MODELO)->GetSelection(), 1);
        EXPECT_EQ(Lista(&d, M::IDC_BITS_POR_SEGUNDO)->GetStringSelection(), "4800");
        EXPECT_EQ(Lista(&d, M::IDC_PORTA)->GetSelection(), 0);
        EXPECT_EQ(Lista(&d, M::IDC_TIMEOUT)->GetSelection(), 3);
        Clica(&d, IDCANCEL);
    });
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero << " " << caixa.texto;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
