// The document's save validator asks the supervisor on the authorisation
// dialog when the salesperson answers yes to the discount question; before,
// it had no screen and refused at once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "davcomum/telas/DocumentoPVDAV.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/venda/DialogosModaisTeste.h"
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"

namespace {

// The number the supervisor's record is stored under and the one user the rules below accept. It
// must differ from 1, the user the validator is initialised with, or the discount question would
// never come up.
constexpr uint32_t kSupervisor = 6;

// Rules whose discounts only the supervisor may grant.
class RegrasSupervisor : public CQHTrataDados {
public:
    bool ValidarGravacao(CQHDadosRegBase*) override { return true; }
    // Refuses the session's user 1, so the validator has to ask, and accepts only a login that
    // yields user 6.
    bool ValidarDescontos(CQHDadosRegBase*, uint32_t usuario) override {
        return usuario == kSupervisor;
    }
};

class DocumentoPVDAVXvfb : public ::testing::Test {
protected:
    // The registry folder and the message file are in place before the document is built, and the
    // user records before the validator is used.
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
            << "000398 Cancelado\r\n000720 Autorizar os descontos?\r\n";
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
        CQHDadosUsuario supervisor;
        supervisor.SetPonteiroUsuario(kSupervisor);
        // Users 6 and 1 both get a permission record; only the supervisor also gets a user record.
        dados.DefineRegistro(kSupervisor, supervisor);
        dados.DefineRegistro(kSupervisor, CQHDadosUsuarioPermissao());
        dados.DefineRegistro(1u, CQHDadosUsuarioPermissao());
        documento = std::make_unique<CDocumentoPVDAV>(kProgramaDocVenda);
        CQHValidaGravacao& validador = documento->GetValidador();
        // Puts the test's rules in place of the document's own. The validator gets a bare pointer,
        // so regras has to outlive the document.
        validador.SetTrataDados(&regras);
        ASSERT_EQ(validador.Inicializa("EMP01", 1, 1), 0);
    }
    void TearDown() override {
        // The document goes first, while the registry variable and the members it points to still
        // exist.
        documento.reset();
        unsetenv("VB_REGISTRY");
    }

    PastaTemporaria pasta;
    CInstalaAcessoTeste instala;
    // Bound to what instala holds, so instala has to be declared before it.
    CDadosAcessoTeste& dados = instala.Dados();
    ApresentadorFalso apresentador;
    RegrasSupervisor regras;
    std::unique_ptr<CDocumentoPVDAV> documento;
};

// Runs one validator twice: a dialog left without a login must refuse the save with error 398, and
// the supervisor's login must let it through and mark the discount as authorised.
TEST_F(DocumentoPVDAVXvfb, DiscountQuestionOpensTheSupervisorDialog) {
    struct Caso {
        bool supervisorEntra;
        bool gravavel;
    };
    for (const Caso caso : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(caso.supervisorEntra);
        // Yes to question 720 is what leads to the dialog. The boxes are cleared so that each pass
        // counts exactly one.
        apresentador.respostas = {IDYES};
        apresentador.caixas.clear();
        bool abriu = false;
        // Registered before ValidarGravacao, because the dialog opens inside that call.
        NoProximoDialogo([&](wxDialog& d) {
            auto* dialogo = dynamic_cast<CQHSolicitacaoAutorizacaoDlg*>(&d);
            abriu = dialogo != nullptr;
            if (!dialogo || !caso.supervisorEntra) return;
            dialogo->EditUsuario()->SetText("SUPER");
            dialogo->EditSenha()->SetText("segredo");
            wxCommandEvent ok(wxEVT_BUTTON, IDOK);
            ok.SetEventObject(&d);
            d.ProcessWindowEvent(ok);
        });
        CQHDadosPVDAV registro;
        CQHValidaGravacao& validador = documento->GetValidador();
        EXPECT_EQ(validador.ValidarGravacao(&registro), caso.gravavel);
        EXPECT_TRUE(abriu);
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].numero, 720);
        EXPECT_EQ(registro.GetDescontoAutorizado(), caso.gravavel ? 1 : 0);
        if (!caso.gravavel) {
            EXPECT_EQ(validador.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 398u);
        }
    }
}

// A fresh program object starts each pass at 0, so the 28 seen afterwards comes from that pass's
// document and not from the one before.
TEST(DocumentoPVDAVModulo, EachProgramsDocumentSetsTheModuleValue) {
    ApresentadorFalso apresentador;
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    for (const ProgramaPVDAV* programa :
         {&kProgramaPreVenda, &kProgramaDocVenda, &kProgramaOficina}) {
        CQHZVVelmoPrograma velmo;
        CQHZVFCPrograma::Define(&velmo);
        velmo.GetAppInfo()->SetEmpresaUsuarioSessao("EMP01", 1, 1);
        EXPECT_EQ(velmo.GetAppInfo()->m_valorModulo, 0);
        {
            // The inner block destroys the document before the company is closed, which shows that
            // the value outlives both.
            CDocumentoPVDAV documento(*programa);
            EXPECT_EQ(velmo.GetAppInfo()->m_valorModulo, 28);
        }
        // Closing the company keeps it.
        velmo.GetAppInfo()->Limpar();
        EXPECT_EQ(velmo.GetAppInfo()->m_valorModulo, 28);
        // velmo ends with this pass, so the framework's pointer to it is cleared first.
        CQHZVFCPrograma::Define(nullptr);
    }
    unsetenv("VB_REGISTRY");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
