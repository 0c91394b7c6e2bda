// Screen smoke test of VbControle's frame under Xvfb: menu 128 with its
// Menu Fiscal item, a status bar of the message and user panes only, a
// frame that stays hidden when activated, and the window whole at its first
// placement.

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <cstdlib>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbcontrole/telas/MainFrame.h"
#include "vbcontrole/telas/VbControleApp.h"
#include "vbcontrole/telas/VbControleDoc.h"
#include "vbcontrole/telas/VbControleFormView.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbpivo/logica/PosicaoPivo.h"
#include "vbtelas/kit/QHGridLogCOO.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

TEST(VbControleXvfb, AMolduraFicaOcultaComMenuFiscalEStatusSoDeMensagem) {
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    auto* gerenciador = new wxDocManager;
    auto* moldura = new CMainFrame(gerenciador, "QH - VbControle");
    moldura->ActivateFrame(1);
    EXPECT_FALSE(moldura->IsShown()) << "never shown before the printer opened";
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuCount(), 4u);
    EXPECT_NE(menus->FindItem(ID_MENU_FISCAL_CONTROLE), nullptr);
    EXPECT_EQ(moldura->GetToolBar(), nullptr);
    ASSERT_NE(moldura->GetBarraStatus(), nullptr);
    EXPECT_EQ(moldura->GetBarraStatus()->GetMostrarFlags() & 119u, 0u);
    // The grid of the view opens in the frame with its seven columns.
    auto* grid = new CQHGridLogCOO(moldura, 1003);
    EXPECT_EQ(CQHGridLogCOO::Colunas().size(), 7u);
    moldura->Show(true);
    EXPECT_TRUE(grid->IsShown());
    // Gone at once: a frame left for the next idle time would still take
    // events into the manager deleted below.
    delete moldura;
    delete gerenciador;
    CQHZVFCPrograma::Define(nullptr);
}

// The first placement is small (the launcher's); the frame grows to hold
// the whole COO-log panel, "Fechar (ESC)" and the grid's columns.
TEST(VbControleXvfb, FirstPlacementShowsThePanelWhole) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    ASSERT_TRUE(GarantePosicaoInicial(CVbControleApp::kTitulo));
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    auto* gerenciador = new wxDocManager;
    auto* modelo = new wxDocTemplate(gerenciador, "Documento", "*.*", "", "", "Documento",
                                     "Visao", nullptr, nullptr);
    auto* moldura = new CMainFrame(gerenciador, CVbControleApp::kTitulo);
    wxTheApp->SetTopWindow(moldura);
    auto* documento = new CVbControleDoc();
    documento->SetDocumentTemplate(modelo);
    gerenciador->AddDocument(documento);
    auto* visao = new CVbControleFormView();
    visao->SetDocument(documento);
    ASSERT_TRUE(visao->OnCreate(documento, 0));
    // A log line with the widest values the fiscal printer gives.
    CQHDadosControleEmissorECF registro;
    registro.SetDataRegistro(20261231);
    registro.SetHoraRegistro(235959);
    registro.SetNumeroCOO(999999);
    registro.SetTipoOperacao(1);
    registro.SetVendaBrutaAtual(CyDe(99999999990000));
    registro.SetGrandeTotal(CyDe(99999999990000));
    registro.SetVendaBrutaUltimaRedZ(CyDe(99999999990000));
    visao->GetGrid()->GetListaDados()->Adiciona(registro);
    // The longest kind of COO and a day of the month under 10: the columns
    // showed "8/12/202" and cut the kind.
    registro.SetDataRegistro(20261208);
    registro.SetTipoOperacao(27);
    visao->GetGrid()->GetListaDados()->Adiciona(registro);
    visao->GetGrid()->OnCarregarArray();
    // Placed as activation places it (activation itself would also start
    // the printer, which this test has not).
    const auto posicao =
        LePosicaoJanela(PerfilPrograma(CVbControleApp::kTitulo).LeTexto("Settings", "Janela"));
    ASSERT_TRUE(posicao);
    moldura->SetSize(wxRect(posicao->esquerda, posicao->topo, posicao->direita - posicao->esquerda,
                            posicao->base - posicao->topo));
    moldura->Show(true);
    EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbcontrole"), "");
    documento->DeleteAllViews();
    delete moldura;
    delete gerenciador;
    wxTheApp->SetTopWindow(nullptr);
    CQHZVFCPrograma::Define(nullptr);
    unsetenv("VB_REGISTRY");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
