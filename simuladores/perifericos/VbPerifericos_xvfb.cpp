// VbPerifericos under Xvfb: its window and each settings dialog its buttons
// open show every label and button whole at 1024x768.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/Registro.h"
#include "simuladores/perifericos/VbPerifericosApp.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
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

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
