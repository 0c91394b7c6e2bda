// Screen tests of VbResumo under Xvfb, over the in-memory test back end: the
// main frame with its three panes (period tree, list, form) and tool bar, the
// form's three tabs without the non-fiscal page, the integration commands
// and the filter dialog run from the menu.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/QHZVFCAviso.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCUsuario.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbresumo/telas/DlgFiltro.h"
#include "vbresumo/telas/MainFrame.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoFormView.h"
#include "vbresumo/telas/VbResumoGridView.h"
#include "vbresumo/telas/VbResumoTabNaoFiscais.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// VbResumo's window as the program builds it: the frame, the document from
// the template (the form its first, active view, tree and list beside it),
// started for a user with every map right, over the in-memory back end.
class VbResumoJanelaXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHDadosEmpresa empresa;
        empresa.SetPossuiVelmoFiscal(1);
        instala.Dados().DefineRegistro(0u, empresa);
        instala.Dados().DefineRegistro(0u, CQHDadosMestre());
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarMapaResumo(1);
        permissao.SetPermissao_ManterMapaResumo(1);
        permissao.SetPermissao_IntegrarCN(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;

        gerenciador = new wxDocManager;
        auto* modelo = new wxDocTemplate(gerenciador, "Documento", "*.*", "", "", "Documento",
                                         "Visao", nullptr, nullptr);
        moldura = new CMainFrame(gerenciador, "Mapas Resumo");
        wxTheApp->SetTopWindow(moldura);
        documento = new CVbResumoDoc();
        documento->SetDocumentTemplate(modelo);
        gerenciador->AddDocument(documento);
        formulario = new CVbResumoFormView();
        formulario->SetDocument(documento);
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
        formulario->Activate(true);
    }

    void TearDown() override {
        documento->DeleteAllViews();
        // Gone at once: a frame left for the next idle time would still
        // take focus events into the manager deleted below.
        delete moldura;
        delete gerenciador;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The company open, the document and its views started.
    void Inicia() {
        documento->OnInicializa();
        documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    }

    // A menu item chosen, as the window system hands it over.
    void Escolhe(int comando) {
        wxMenu* menu = nullptr;
        ASSERT_NE(moldura->GetMenuBar()->FindItem(comando, &menu), nullptr) << comando;
        menu->SendEvent(comando);
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
    CVbResumoDoc* documento = nullptr;  // deleted with its last view
    CVbResumoFormView* formulario = nullptr;
};

TEST_F(VbResumoJanelaXvfb, ThreePanesAndThreeTabs) {
    ASSERT_NE(moldura->GetDivisor(1), nullptr);
    EXPECT_EQ(moldura->GetDivisor(1)->GetWindow2(), formulario->GetFormulario());
    ASSERT_NE(CVbResumoGridView::Atual(), nullptr);
    EXPECT_EQ(CVbResumoGridView::Atual()->Colunas().size(), 12u);
    ASSERT_EQ(formulario->GetTab()->GetPageCount(), 3u);
    EXPECT_FALSE(formulario->GetNaoFiscais()->IsShown());
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_NE(menus->FindItem(ID_INTEGRAR_EF), nullptr);

    Inicia();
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
}

// At 1024x768 each page of a stored map shows its labels, headers and
// values whole, nothing drawn over another.
TEST_F(VbResumoJanelaXvfb, EveryPageFitsTheOfficeScreen) {
    Inicia();
    CMyQHDadosMapaResumo mapa;
    mapa.SetChaveCompostaMapaResumo(44);
    mapa.SetOrigem(1);
    for (int i = 0; i < 3; ++i) {
        CQHDadosMapaResumoTotalizador t;
        t.SetValor(CyDe(123456789 * (i + 1)));
        t.SetSequencia(static_cast<uint8_t>(i + 1));
        t.SetTipo(6);
        mapa.AdicionaTotalizadorICMS(t);
    }
    documento->GetDadosClasse()->SetDados(&mapa);
    formulario->MostraRegistro(documento->GetDadosClasse());
    moldura->SetSize(kTelaEscritorio);
    moldura->Show(true);
    CQHTabCtrl* tab = formulario->GetTab();
    for (std::size_t i = 0; i < tab->GetPageCount(); ++i) {
        tab->SetSelection(i);
        EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbresumo_" + std::to_string(i)), "")
            << "page " << i;
    }
}

// A map the till stored is only viewed: leaving it asks nothing, though the
// form's collection numbers its lines anew (it asked "Os dados foram
// alterados..." after a mere look). A map the user may edit still asks.
TEST_F(VbResumoJanelaXvfb, LeavingAViewedStoredMapAsksNothing) {
    Inicia();
    for (uint8_t origem : {1, 0}) {
        CMyQHDadosMapaResumo mapa;
        mapa.SetChaveCompostaMapaResumo(46);
        mapa.SetOrigem(origem);
        for (uint8_t sequencia : {3, 7}) {
            CQHDadosMapaResumoTotalizador t;
            t.SetValor(CyDe(10000 * sequencia));
            t.SetSequencia(sequencia);
            t.SetTipo(6);
            mapa.AdicionaTotalizadorICMS(t);
        }
        CVbResumoDoc::Dados* holder = documento->GetDadosClasse();
        holder->SetDados(&mapa);
        formulario->MostraRegistro(holder);
        documento->SetConfirmaAbandono(true);
        apresentador.caixas.clear();
        const bool abandona = documento->ConfirmaAbandono();
        if (origem == 1) {
            EXPECT_TRUE(abandona);
            EXPECT_TRUE(apresentador.caixas.empty());
        } else {
            EXPECT_FALSE(abandona) << "No, the default answer, keeps the map";
            EXPECT_EQ(apresentador.caixas.size(), 1u);
        }
    }
}

// One "Integrar EF" hands the shown map over once, whether chosen from the
// menu or pressed on the form; the list is read again afterwards.
TEST_F(VbResumoJanelaXvfb, IntegrarEfHandsTheMapOverOncePerCommand) {
    Inicia();
    CMyQHDadosMapaResumo mapa;
    mapa.SetChaveCompostaMapaResumo(44);
    documento->GetDadosClasse()->SetDados(&mapa);
    formulario->MostraRegistro(documento->GetDadosClasse());
    CDadosAcessoTeste& dados = instala.Dados();

    Escolhe(ID_INTEGRAR_EF);
    EXPECT_EQ(dados.Chamadas("GeraIntegracaoMapaResumo"), 1);

    auto* botao = dynamic_cast<wxButton*>(formulario->GetFormulario()->FindWindow(ID_INTEGRAR_EF));
    ASSERT_NE(botao, nullptr);
    wxCommandEvent clique(wxEVT_BUTTON, ID_INTEGRAR_EF);
    clique.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(clique);
    EXPECT_EQ(dados.Chamadas("GeraIntegracaoMapaResumo"), 2);
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The tool bar holds the list's commands; "Barra de Ferramentas" hides and
// shows it and carries its check.
TEST_F(VbResumoJanelaXvfb, ToolBarShownAndHiddenFromItsMenuItem) {
    wxToolBar* barra = moldura->GetToolBar();
    ASSERT_NE(barra, nullptr);
    for (int id : {ID_ABRIR_EMPRESA, ID_FECHAR_EMPRESA, ID_INCLUIR, ID_ALTERAR_CONSULTAR, ID_LIMPAR,
                   ID_FILTRO, ID_ATUALIZAR, ID_IMPRIMIR})
        EXPECT_NE(barra->FindById(id), nullptr) << id;
    EXPECT_EQ(barra->GetToolShortHelp(ID_FILTRO), "Filtro");
    EXPECT_EQ(barra->GetToolLongHelp(ID_FILTRO), "Configurar filtro");
    moldura->Show(true);
    wxMenuItem* item = moldura->GetMenuBar()->FindItem(ID_BARRA_FERRAMENTAS_RESUMO);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsCheckable());
    auto marcado = [&] {
        moldura->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return item->IsChecked();
    };
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_TRUE(marcado());
    Escolhe(ID_BARRA_FERRAMENTAS_RESUMO);
    EXPECT_FALSE(barra->IsShown());
    EXPECT_FALSE(marcado());
    Escolhe(ID_BARRA_FERRAMENTAS_RESUMO);
    EXPECT_TRUE(barra->IsShown());
    EXPECT_TRUE(marcado());
}

// Runs `age` on the filter dialog once it runs modally (which ends it).
void QuandoFiltroAbrir(std::function<void(CDlgFiltro&)> age, int tentativas = 200) {
    wxTheApp->CallAfter([age, tentativas] {
        for (wxWindow* w : wxTopLevelWindows) {
            if (auto* d = dynamic_cast<CDlgFiltro*>(w); d && d->IsModal()) {
                age(*d);
                if (d->IsModal()) d->EndModal(IDCANCEL);
                return;
            }
        }
        if (tentativas > 0) QuandoFiltroAbrir(age, tentativas - 1);
    });
}

wxCheckBox* Caixa(CDlgFiltro& d, int id) { return dynamic_cast<wxCheckBox*>(d.FindWindow(id)); }

void Clica(wxDialog& d, int id) {
    wxWindow* botao = d.FindWindow(id);
    ASSERT_NE(botao, nullptr);
    wxCommandEvent clique(wxEVT_BUTTON, id);
    clique.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(clique);
}

// "Filtro...": the pending-integration boxes follow the filter's bits 2
// (fiscal) and 4 (accounting); Cancel leaves the document's filter as it was
// and searches nothing; OK stores the boxes and searches again.
TEST_F(VbResumoJanelaXvfb, FilterDialogShowsTheBitsCancelKeepsOkCommits) {
    Inicia();
    constexpr int kFiscal = 1012, kContabil = 1010;
    FiltroMapaResumo& filtro = documento->GetFiltro();
    filtro.DataInicial = 20261201;
    filtro.IntegracaoPendente = FiltroMapaResumo::kFiscal;
    const int buscas = instala.Dados().Chamadas("BuscaPonteirosMapaResumo");
    bool fiscal = false, contabil = true;
    QuandoFiltroAbrir([&](CDlgFiltro& d) {
        fiscal = Caixa(d, kFiscal)->GetValue();
        contabil = Caixa(d, kContabil)->GetValue();
        Caixa(d, kFiscal)->SetValue(false);
        Caixa(d, kContabil)->SetValue(true);
        Clica(d, IDCANCEL);
    });
    Escolhe(ID_FILTRO);
    EXPECT_TRUE(fiscal);
    EXPECT_FALSE(contabil);
    EXPECT_EQ(filtro.IntegracaoPendente, FiltroMapaResumo::kFiscal);
    EXPECT_EQ(instala.Dados().Chamadas("BuscaPonteirosMapaResumo"), buscas);

    filtro.IntegracaoPendente = FiltroMapaResumo::kContabil;
    QuandoFiltroAbrir([&](CDlgFiltro& d) {
        fiscal = Caixa(d, kFiscal)->GetValue();
        contabil = Caixa(d, kContabil)->GetValue();
        Caixa(d, kFiscal)->SetValue(true);
        Clica(d, IDOK);
    });
    Escolhe(ID_FILTRO);
    EXPECT_FALSE(fiscal);
    EXPECT_TRUE(contabil);
    EXPECT_EQ(filtro.IntegracaoPendente, FiltroMapaResumo::kFiscal | FiltroMapaResumo::kContabil);
    EXPECT_EQ(filtro.DataInicial, 20261201u);
    EXPECT_EQ(instala.Dados().Chamadas("BuscaPonteirosMapaResumo"), buscas + 1);
    EXPECT_TRUE(apresentador.caixas.empty());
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
