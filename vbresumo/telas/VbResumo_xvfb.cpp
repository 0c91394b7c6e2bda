// Screen smoke test of VbResumo under Xvfb: the main frame with its three
// panes (period tree, list, form), the form's three tabs without the
// non-fiscal page, over the in-memory test back end.

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <cstdlib>

#include "framework/QHZVFCAviso.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCUsuario.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbresumo/telas/MainFrame.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoFormView.h"
#include "vbresumo/telas/VbResumoGridView.h"
#include "vbresumo/telas/VbResumoTabNaoFiscais.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

TEST(VbResumoXvfb, ThreePanesAndThreeTabs) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CQHDadosEmpresa empresa;
    empresa.SetPossuiVelmoFiscal(1);
    instala.Dados().DefineRegistro(0u, empresa);
    instala.Dados().DefineRegistro(0u, CQHDadosMestre());

    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarMapaResumo(1);
    permissao.SetPermissao_ManterMapaResumo(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;

    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "Mapas Resumo");
    wxTheApp->SetTopWindow(moldura);
    auto* documento = new CVbResumoDoc();
    auto* formulario = new CVbResumoFormView();
    formulario->SetDocument(documento);
    ASSERT_TRUE(formulario->OnCreate(documento, 0));
    ASSERT_NE(moldura->GetDivisor(1), nullptr);
    EXPECT_EQ(moldura->GetDivisor(1)->GetWindow2(), formulario->GetFormulario());
    ASSERT_NE(CVbResumoGridView::Atual(), nullptr);
    EXPECT_EQ(CVbResumoGridView::Atual()->Colunas().size(), 12u);
    ASSERT_EQ(formulario->GetTab()->GetPageCount(), 3u);
    EXPECT_FALSE(formulario->GetNaoFiscais()->IsShown());
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_NE(menus->FindItem(ID_INTEGRAR_EF), nullptr);

    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_TRUE(formulario->GetEditavel());
    EXPECT_TRUE(formulario->GetInclusao());
    auto* arvore = dynamic_cast<wxTreeCtrl*>(moldura->GetDivisor(0)->GetWindow1());
    ASSERT_NE(arvore, nullptr);
    EXPECT_GT(arvore->GetCount(), 1u);
    moldura->Show(true);

    // A map the till stored: shown read-only; a save's collection leaves
    // its non-fiscal lines and figures as they were.
    CVbResumoDoc::Dados* holder = documento->GetDadosClasse();
    CMyQHDadosMapaResumo mapa;
    mapa.SetChaveCompostaMapaResumo(44);
    mapa.SetOrigem(1);
    mapa.SetTotalizadorDescontoNF(CyDe(700));
    for (int i = 0; i < 3; ++i) {
        CQHDadosMapaResumoTotalizador t;
        t.SetValor(CyDe(10000 * (i + 1)));
        t.SetSequencia(static_cast<uint8_t>(i == 2 ? 1 : i + 1));
        t.SetTipo(i == 2 ? 2 : 6);
        t.SetDescricao(i == 2 ? "Sangria" : "");
        if (i == 2) {
            mapa.AdicionaTotalizadorNF(t);
        } else {
            mapa.AdicionaTotalizadorICMS(t);
        }
    }
    holder->SetDados(&mapa);
    formulario->MostraRegistro(holder);
    EXPECT_FALSE(formulario->GetEditavel());
    EXPECT_FALSE(formulario->GetInclusao());
    holder->m_atual.RemoveTodosTotalizadorNF();
    holder->m_atual.SetTotalizadorDescontoNF(CyDe(0));
    ASSERT_TRUE(formulario->ColetaRegistro(holder));
    EXPECT_EQ(holder->m_atual.GetQuantidadeTotalizadorNF(), 0)
        << "the non-fiscal page is never collected";
    EXPECT_EQ(holder->m_atual.GetQuantidadeTotalizadorICMS(), 2);
    EXPECT_EQ(holder->m_atual.GetRefTotalizadorICMS(1).GetSequencia(), 2);
    holder->SetDados(&mapa);
    ASSERT_TRUE(formulario->ColetaRegistro(holder));
    // The map shown comes back the same (lines already numbered in order).
    EXPECT_TRUE(holder->m_atual == mapa);

    // A save with result 0 reaches the form as OnGravado (not as a result):
    // a new, empty map in inclusion, the focus on the form's first control;
    // a positive result shows the document's map again.
    CMyQHDadosMapaResumo gravado;
    gravado.SetChaveCompostaMapaResumo(45);
    holder->SetDados(&gravado);
    formulario->MostraRegistro(holder);
    ASSERT_FALSE(formulario->GetInclusao());
    auto aviso = [&](int32_t resultado) {
        AvisoGravado gravacao;
        gravacao.resultado = resultado;
        gravacao.dados = holder->Duplica();
        formulario->TrataNotificacao(nullptr, NOTIFICA_GRAVADO, &gravacao);
    };
    aviso(1);
    EXPECT_FALSE(formulario->GetInclusao()) << "a positive result shows the saved map";
    EXPECT_EQ(documento->GetDadosClasse()->m_atual.GetChaveCompostaMapaResumo(), 45u);
    aviso(0);
    EXPECT_TRUE(formulario->GetInclusao()) << "a save with result 0 starts a new map";
    EXPECT_EQ(documento->GetDadosClasse()->m_atual.GetChaveCompostaMapaResumo(), 0u);
    EXPECT_EQ(wxWindow::FindFocus(), formulario->GetPrimeiroControle());

    documento->DeleteAllViews();
    moldura->Destroy();
    delete gerenciador;
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

// A user who may neither consult nor maintain maps gets 158 and nothing
// more runs: no rules started on the closed session, no maps read.
TEST(VbResumoXvfb, WarningOf158StopsTheStartUp) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    {
        CVbResumoDoc documento;
        documento.OnInicializa();
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].numero, 158);
        EXPECT_FALSE(programa.GetAppInfo()->EmpresaAberta());
        EXPECT_EQ(instala.Dados().Chamadas("LeEmpresa"), 0);
        EXPECT_EQ(instala.Dados().Chamadas("BuscaPonteirosMapaResumo"), 0);
    }
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
