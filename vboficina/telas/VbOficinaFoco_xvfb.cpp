// Screen test of VbOficina's first focus under Xvfb: the form's first stop
// is its page control, whose tab strip would take (and drop) the keys typed
// at once; the start and a new order put the focus in "Chave:" instead.

#include <gtest/gtest.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "davcomum/telas/MainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vboficina/telas/VbOficinaDoc.h"
#include "vboficina/telas/VbOficinaFormView.h"
#include "vboficina/telas/VbOficinaTabGeral.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

class VbOficinaFocoXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarDAVOS(1);
        permissao.SetPermissao_ManterDAVOS(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;
        gerenciador = new wxDocManager;
        moldura = new CMainFrame(gerenciador, kProgramaOficina);
        wxTheApp->SetTopWindow(moldura);
        acesso.Dados().DefineRegistro(0u, CQHDadosMestre());
        documento = new CVbOficinaDoc();
        formulario = new CVbOficinaFormView();
        formulario->SetDocument(documento);
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
        moldura->Show();
        wxYield();
    }
    void TearDown() override {
        moldura->Hide();
        wxYield();
        delete documento;
        moldura->Destroy();
        wxYield();
        delete gerenciador;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }
    wxWindow* Chave() const {
        return formulario->GetTabGeral()->FindWindow(formulario->Ids().chave);
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
    CVbOficinaDoc* documento = nullptr;
    CVbOficinaFormView* formulario = nullptr;
};

TEST_F(VbOficinaFocoXvfb, StartAndNewOrderFocusTheKeyNotThePageControl) {
    ASSERT_NE(Chave(), nullptr);
    // Started with the focus elsewhere and the items page selected: the
    // start's own focus is what counts.
    formulario->GetPastas()->SelecionaPasta(1);
    formulario->GetPastas()->SetFocus();
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), Chave());
    EXPECT_EQ(formulario->GetPastas()->PegaPastaSelecionada(), 0);
    // A new order from the items page.
    formulario->GetPastas()->SelecionaPasta(1);
    formulario->GetPastas()->SetFocus();
    formulario->OnInclusao();
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), Chave());
    EXPECT_EQ(formulario->GetPastas()->PegaPastaSelecionada(), 0);
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
