// Screen smoke test of VbNotas under Xvfb: the frame with menu 128, tool bar
// and F5; the document's form view making the three panes; a load over the
// test back end filling the list and the tree.

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <cstdlib>

#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnotas/telas/MainFrame.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"
#include "vbnotas/telas/VbNotasGridView.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// Runs the whole path with the real frame, document and views over a fake back end: two coupon
// positions go in, and the same two must come out in the document and in the grid.
TEST(VbNotasXvfb, FrameWithMenuToolBarAndThreePanesListsTheCoupons) {
    PastaTemporaria pasta;
    // Set before the first registry write, so that the value below lands in the temporary folder
    // and not in the registry of the machine running the test.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHDadosEmpresa empresa;
    empresa.SetPossuiVelmoComercial(1);
    acesso.Dados().DefineRegistro(0u, empresa);
    CQHDadosMestre mestre;
    // Both ends are the same month, and the two coupons below, of 14 and 15 December 2026, fall
    // inside it.
    mestre.SetDataVisualizacaoInicial(202612);
    mestre.SetDataVisualizacaoFinal(202612);
    acesso.Dados().DefineRegistro(0u, mestre);
    acesso.Dados().posicoesCupom = {{20261214, 1, {}}, {20261215, 2, {}}};

    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->m_empresa = "01";
    programa.GetAppInfo()->m_usuario = 1;
    CQHDadosUsuarioPermissao permissao;
    // The second test leaves these rights out and is stopped by warning 158; here they let the
    // load go through.
    permissao.SetPermissao_ConsultarCupomEmitido(1);
    permissao.SetPermissao_IntegrarFT(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    programa.GetUsuarioVelmo()->m_supervisor = true;

    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "Documentos Emitidos");
    wxTheApp->SetTopWindow(moldura);
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuCount(), 5u);
    // The id is streamed into the message because the loop would otherwise not tell which command
    // is absent from the menus.
    for (int id : {ID_GERAR_NOTA_FISCAL, ID_INTEGRAR_ESTOQUE, ID_INTEGRAR_FINANCEIRO,
                   ID_FILTRO_NOTAS, ID_ATUALIZAR, ID_MENU_FISCAL_NOTAS})
        EXPECT_NE(menus->FindItem(id), nullptr) << id;
    ASSERT_NE(moldura->GetToolBar(), nullptr);
    EXPECT_NE(moldura->GetToolBar()->FindById(ID_REMOVER_NF), nullptr);

    auto* documento = new CVbNotasDoc();
    auto* formulario = new CVbNotasFormView();
    formulario->SetDocument(documento);
    // The panes come from this call: the splitter and the current grid view checked next are
    // expected only once it has succeeded.
    ASSERT_TRUE(formulario->OnCreate(documento, 0));
    ASSERT_NE(moldura->GetDivisor(0), nullptr);
    ASSERT_NE(CVbNotasGridView::Atual(), nullptr);
    EXPECT_EQ(formulario->GetPastas()->GetPageCount(), 5u);

    // The two steps are called by hand, as no document template drives them here: first the
    // document loads its list, then the notification is delivered for the views to follow.
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    EXPECT_EQ(documento->GetRegistro().GetQuantidade(), 2);
    EXPECT_EQ(CVbNotasGridView::Atual()->GetQuantidadeRegistros(), 2);
    // A column toggle never reaches the program's commands.
    EXPECT_GT(kPrimeiroIdColunasNotas, static_cast<uint32_t>(ID_MENU_FISCAL_NOTAS));
    // The fake presenter records message boxes, so an empty list shows that the load raised no
    // warning.
    EXPECT_TRUE(apresentador.caixas.empty());

    moldura->Destroy();
    delete gerenciador;
    delete documento;
    wxTheApp->SetTopWindow(nullptr);
    // The program object is a local of this test; clearing the global pointer keeps it from
    // dangling into the next one.
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

// A user without the right to see issued coupons: warning 158, the company
// session closed, and nothing after it (no rules started, no search).
TEST(VbNotasXvfb, WithoutTheRightToSeeCouponsNothingRunsAfterWarning158) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    acesso.Dados().posicoesCupom = {{20261214, 1, {}}};
    // Neither the permissions nor the supervisor flag are set on this program, which is what
    // separates this run from the first test.
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->m_empresa = "01";
    programa.GetAppInfo()->m_usuario = 1;
    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "Documentos Emitidos");
    wxTheApp->SetTopWindow(moldura);
    auto* documento = new CVbNotasDoc();

    documento->OnInicializa();
    // An assertion that stops the test, since the next line reads the first box and needs it to
    // exist.
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 158);
    EXPECT_FALSE(programa.GetAppInfo()->EmpresaAberta());
    // The back end does hold one coupon position, so these zeros show that the search and the
    // start of the rules were not attempted, not that they found nothing.
    EXPECT_EQ(acesso.Dados().Chamadas("BuscaPonteirosCupomFiscal"), 0);
    EXPECT_EQ(acesso.Dados().inicializacoes, 0);
    EXPECT_FALSE(documento->GetLogica().GetRegras().EstaInicializado());

    moldura->Destroy();
    delete gerenciador;
    delete documento;
    wxTheApp->SetTopWindow(nullptr);
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

}  // namespace

// The wxWidgets runner replaces the usual gtest main because the tests create windows and use
// wxTheApp.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
