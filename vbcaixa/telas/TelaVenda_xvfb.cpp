// Screen smoke tests of the till under Xvfb: the main frame (default
// placement, tool-bar toggle) and the sale screen over the coupon engine on
// the software printer (controls, picture, idle text, an item sold by a
// typed code with the sell-on-code option, a row index outside the coupon,
// the stock location controls, the fit to the display).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>

#include <fstream>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCPrograma.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/EsperaTela.h"
#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/MainFrame.h"
#include "vbcaixa/telas/QHGridVendaItem.h"
#include "vbcaixa/telas/QHPictureCtrl.h"
#include "vbcaixa/telas/VbCaixaFormView.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHZVToolBar.h"

namespace {

using L = LogicaTelaVenda;

void Processa() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
    }
}

TEST(CMainFrame, FirstRunWritesDefaultPlacementAndTogglesToolBar) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    const std::string titulo = "Venda - Emissor de Cupons Fiscais";
    wxDocManager gerenciador;
    CMainFrame* quadro = CMainFrame::Cria(&gerenciador, titulo);
    ASSERT_NE(quadro, nullptr);
    ASSERT_NE(quadro->GetBarraFerramentas(), nullptr);
    EXPECT_EQ(PerfilPrograma(titulo).LeTexto("Settings", "Janela"), "");
    quadro->ActivateFrame(SW_SHOWNORMAL_);
    EXPECT_EQ(PerfilPrograma(titulo).LeTexto("Settings", "Janela"), CMainFrame::kPosicaoPadrao);
    Processa();
    EXPECT_TRUE(quadro->BarraFerramentasVisivel());
    // Through the menu command: the check mark follows the bar.
    wxCommandEvent comando(wxEVT_MENU, ID_VIEW_TOOLBAR_CAIXA);
    quadro->GetEventHandler()->ProcessEvent(comando);
    EXPECT_FALSE(quadro->BarraFerramentasVisivel());
    wxUpdateUIEvent atualiza(ID_VIEW_TOOLBAR_CAIXA);
    quadro->GetEventHandler()->ProcessEvent(atualiza);
    EXPECT_FALSE(atualiza.GetChecked());
    quadro->GetEventHandler()->ProcessEvent(comando);
    EXPECT_TRUE(quadro->BarraFerramentasVisivel());
    wxUpdateUIEvent denovo(ID_VIEW_TOOLBAR_CAIXA);
    quadro->GetEventHandler()->ProcessEvent(denovo);
    EXPECT_TRUE(denovo.GetChecked());
    // At once, while its document manager lives.
    delete quadro;
    unsetenv("VB_REGISTRY");
}

// A placement kept from a larger screen is brought inside this display's
// work area before the frame shows.
TEST(CMainFrame, PlacementWiderThanTheScreenIsFittedToTheWorkArea) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    const std::string titulo = "Venda - Emissor de Cupons Fiscais";
    const wxRect area = wxDisplay(0u).GetClientArea();
    PerfilPrograma(titulo).GravaTexto(
        "Settings", "Janela",
        "0,1,-1,-1,-1,-1,10,10," + std::to_string(area.GetRight() + 2000) + ",300");
    wxDocManager gerenciador;
    CMainFrame* quadro = CMainFrame::Cria(&gerenciador, titulo);
    ASSERT_NE(quadro, nullptr);
    quadro->ActivateFrame(SW_SHOWNORMAL_);
    Processa();
    const std::optional<PosicaoJanela> posicao =
        LePosicaoJanela(PerfilPrograma(titulo).LeTexto("Settings", "Janela"));
    ASSERT_TRUE(posicao.has_value());
    EXPECT_GE(posicao->esquerda, area.GetLeft());
    EXPECT_LE(posicao->direita, area.GetRight() + 1);
    EXPECT_EQ(posicao->direita - posicao->esquerda, area.GetWidth());
    EXPECT_LE(quadro->GetSize().GetWidth(), area.GetWidth());
    // At once, while its document manager lives.
    delete quadro;
    unsetenv("VB_REGISTRY");
}

// With the quantity's shortcut moved off Ctrl+Q, Ctrl+Q closed the till at
// once: "Sair" was the toolkit's exit item, which brings that key with it.
// No item of the till's menu carries a key of its own (the shortcut table
// gives the keys), and "Sair" closes through the frame's close, which asks
// the document.
TEST(CMainFrame, MenuItemsCarryNoKeyOfTheirOwnAndSairClosesThroughTheCheck) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    wxDocManager gerenciador;
    CQHZVFCMainFrame* quadro =
        CriaMolduraCaixa(&gerenciador, "Venda - Emissor de Cupons Fiscais");
    ASSERT_NE(quadro, nullptr);
    wxMenuBar* barra = quadro->GetMenuBar();
    ASSERT_NE(barra, nullptr);
    std::vector<wxMenu*> menus;
    for (size_t i = 0; i < barra->GetMenuCount(); ++i) menus.push_back(barra->GetMenu(i));
    for (size_t m = 0; m < menus.size(); ++m) {
        for (wxMenuItem* item : menus[m]->GetMenuItems()) {
            if (item->IsSubMenu()) {
                menus.push_back(item->GetSubMenu());
                continue;
            }
            if (item->IsSeparator()) continue;
            const int id = item->GetId();
            EXPECT_FALSE(wxIsStockID(id) && wxGetStockAccelerator(id).IsOk())
                << TextoDeWx(item->GetItemLabelText());
            EXPECT_EQ(item->GetAccel(), nullptr) << TextoDeWx(item->GetItemLabelText());
        }
    }
    const int sair = barra->FindMenuItem(TextoParaWx("&Arquivo"), TextoParaWx("&Sair"));
    ASSERT_NE(sair, wxNOT_FOUND);
    int pedidos = 0;
    quadro->Bind(wxEVT_CLOSE_WINDOW, [&pedidos](wxCloseEvent& e) {
        ++pedidos;
        e.Veto();
    });
    wxCommandEvent comando(wxEVT_MENU, sair);
    quadro->GetEventHandler()->ProcessEvent(comando);
    EXPECT_EQ(pedidos, 1);
    // At once, while its document manager lives.
    delete quadro;
    unsetenv("VB_REGISTRY");
}

class TelaVendaXvfb : public DocumentoVendaTeste {
protected:
    void SetUp() override {
        DocumentoVendaTeste::SetUp();
        AbreTela();
    }
    void TearDown() override {
        FechaTela();
        Processa();
        DocumentoVendaTeste::TearDown();
    }
    // The window first, at once: its edits' pending focus calls reach the
    // view, so they must go before it does.
    void FechaTela() {
        delete quadro;
        quadro = nullptr;
        visao.reset();
    }
    // The sale screen in a frame of its own, started over the document.
    void AbreTela() {
        quadro = new wxFrame(nullptr, wxID_ANY, "Venda");
        visao = std::make_unique<CVbCaixaFormView>();
        visao->SetDocumentoVenda(&documento);
        ASSERT_TRUE(visao->CriaJanela(quadro));
        quadro->Show();
        visao->OnInicializa();
        Processa();
    }
    // The till stops with a coupon open and starts again on its screen;
    // inicioFalhou: the till's start-up failed after its engine came up.
    void ReiniciaComVendaInterrompida(bool inicioFalhou = false) {
        CQHDadosCupomItem item = Item();
        ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        FechaTela();
        Processa();
        motor.reset();
        Inicia();
        documento.motor = motor.get();
        ASSERT_EQ(motor->GetOperacaoExecutada(),
                  CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado);
        documento.podeEmitir = !inicioFalhou;
        AbreTela();
    }
    wxWindow* Controle(int id) { return visao->GetFormulario()->FindWindow(id); }
    std::string Status() {
        return TextoDeWx(static_cast<wxStaticText*>(Controle(L::IDC_STC_STATUS))->GetLabel());
    }
    // The cashier types a code and leaves the field (as Enter does).
    void Digita(const std::string& codigo) {
        CQHEditProdutoServico* edit = visao->GetEditCodigo();
        edit->SetValue(TextoParaWx(codigo));
        edit->ValidaValor();
        visao->OnKillfocusEdtCodigo();
    }

    wxFrame* quadro = nullptr;
    std::unique_ptr<CVbCaixaFormView> visao;
};

TEST_F(TelaVendaXvfb, OpensWithItsControlsPictureAndIdleText) {
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013,
                   1014, 1015, 1016, 1017, 1018, 1019, 1020, 1022, 1024, 1025, 1027, 1028, 1029})
        EXPECT_NE(Controle(id), nullptr) << id;
    EXPECT_EQ(Status(), L::kTextoCaixaLivre);
    EXPECT_EQ(Controle(L::IDC_STC_STATUS)->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_TRUE(visao->GetFigura()->GetCarregado());
    EXPECT_FALSE(visao->GetFigura()->CarregaRecurso("GIF"));
    EXPECT_FALSE(Controle(L::IDC_EDT_LOCAL)->IsShown());
    EXPECT_EQ(Controle(L::IDC_EDT_NOME)->GetFont().GetPixelSize().GetHeight(), 22);
    EXPECT_TRUE(Controle(L::IDC_EDT_SUBTOTAL)->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_EQ(visao->GetGrid()->GetNumberRows(), 0);
    EXPECT_EQ(visao->GetGrid()->GetNumberCols(), 7);
    // Enter after the quantity goes on to the code, as the quantity key comes first.
    const wxWindowList& filhos = visao->GetFormulario()->GetChildren();
    auto posicao = [&](int id) { return filhos.IndexOf(Controle(id)); };
    EXPECT_LT(posicao(L::IDC_EDT_QUANTIDADE), posicao(L::IDC_EDT_CODIGO));
    EXPECT_LT(posicao(L::IDC_EDT_VLR_UNITARIO), posicao(L::IDC_EDT_CODIGO));
    EXPECT_LT(posicao(L::IDC_EDT_CODIGO), posicao(L::IDC_EDT_DESCONTO));
}

// The frame of the sale screen never asks for more than the display's work
// area, so every control stays on the screen.
TEST_F(TelaVendaXvfb, FrameFitsTheWorkArea) {
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxSize minimo = quadro->GetMinClientSize();
    const wxSize decoracao = quadro->GetSize() - quadro->GetClientSize();
    EXPECT_LE(minimo.GetWidth() + decoracao.GetWidth(), area.GetWidth());
    EXPECT_LE(minimo.GetHeight() + decoracao.GetHeight(), area.GetHeight());
    EXPECT_LE(quadro->GetSize().GetWidth(), area.GetWidth());
}

// The stock location controls are hidden until a start of the document finds
// the option on; the location edit then takes products only. The location's
// name label never shows a placeholder.
TEST_F(TelaVendaXvfb, LocationControlsFollowTheOption) {
    const int ids[] = {L::IDC_STC_LOCAL, L::IDC_EDT_LOCAL, L::IDC_STC_NOME_LOCAL};
    auto nomeLocal = [&] {
        return TextoDeWx(static_cast<wxStaticText*>(Controle(L::IDC_STC_NOME_LOCAL))->GetLabel());
    };
    for (int id : ids) EXPECT_FALSE(Controle(id)->IsShown()) << id;
    EXPECT_EQ(nomeLocal(), "");
    // A fresh screen, before any start of the document.
    CVbCaixaFormView nova;
    nova.SetDocumentoVenda(&documento);
    auto* outro = new wxFrame(nullptr, wxID_ANY, "Venda");
    ASSERT_TRUE(nova.CriaJanela(outro));
    outro->Show();
    Processa();
    for (int id : ids) EXPECT_FALSE(nova.GetFormulario()->FindWindow(id)->IsShown()) << id;
    for (int id : {L::IDC_STC_STATUS, L::IDC_STC_NOME_LOCAL}) {
        auto* rotulo = static_cast<wxStaticText*>(nova.GetFormulario()->FindWindow(id));
        EXPECT_EQ(TextoDeWx(rotulo->GetLabel()), "") << id;
    }
    delete outro;
    Processa();

    documento.localLote = true;
    visao->OnInicializa();
    Processa();
    for (int id : ids) EXPECT_TRUE(Controle(id)->IsShown()) << id;
    EXPECT_TRUE(Controle(L::IDC_EDT_LOCAL)->IsEnabled());
    EXPECT_EQ(nomeLocal(), "");
    static_cast<wxRadioButton*>(Controle(L::IDC_RAD_SERVICO))->SetValue(true);
    visao->OnAlteraTipoProduto();
    EXPECT_FALSE(Controle(L::IDC_EDT_LOCAL)->IsEnabled());
    static_cast<wxRadioButton*>(Controle(L::IDC_RAD_PRODUTO))->SetValue(true);
    visao->OnAlteraTipoProduto();
    EXPECT_TRUE(Controle(L::IDC_EDT_LOCAL)->IsEnabled());

    documento.localLote = false;
    visao->OnInicializa();
    Processa();
    for (int id : ids) EXPECT_FALSE(Controle(id)->IsShown()) << id;
}

TEST_F(TelaVendaXvfb, GrowingWindowKeepsButtonsAtBottomRightAndGrowsGrid) {
    wxWindow* vender = Controle(L::IDC_BTN_VENDER);
    const wxSize antes = visao->GetFormulario()->GetSize();
    const wxPoint botao = vender->GetPosition();
    const wxSize grade = visao->GetGrid()->GetSize();
    visao->GetFormulario()->SetSize(antes.GetWidth() + 100, antes.GetHeight() + 60);
    Processa();
    EXPECT_EQ(vender->GetPosition(), botao + wxPoint(100, 60));
    EXPECT_EQ(visao->GetGrid()->GetSize(), grade + wxSize(100, 60));
}

// The till's own frame, bars and menu, with the sale screen in it as the
// till opens it, on the display the test runs on (the till's 800 x 600):
// every label, field, button and grid column whole, none over another and
// nothing the cashier must scroll to, with a sale and its name showing.
TEST_F(TelaVendaXvfb, SaleScreenInTheTillsFrameFitsTheDisplayWhole) {
    // One sale screen on the document: the fixture's goes.
    FechaTela();
    // Kept to the end of the run: frames pending deletion still ask it.
    static wxDocManager* gerenciador = new wxDocManager;
    CQHZVFCMainFrame* moldura = CriaMolduraCaixa(gerenciador, "Venda - Emissor de Cupons Fiscais");
    ASSERT_NE(moldura, nullptr);
    // A company open, as after the login: the commands and the grid enabled.
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    CVbCaixaFormView tela;
    tela.SetDocumentoVenda(&documento);
    ASSERT_TRUE(tela.CriaJanela(moldura));
    moldura->ActivateFrame(SW_SHOWNORMAL_);
    tela.OnInicializa();
    documento.venderAoInformar = true;
    // A quantity of the field's four integer digits: its cell showed "#".
    static_cast<CQHEditValor*>(tela.GetFormulario()->FindWindow(L::IDC_EDT_QUANTIDADE))
        ->SetValor(CyDe(99990000));
    CQHEditProdutoServico* codigo = tela.GetEditCodigo();
    codigo->SetValue(TextoParaWx("100"));
    codigo->ValidaValor();
    tela.OnKillfocusEdtCodigo();
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();
    EXPECT_EQ(tela.GetGrid()->TextoCelula(1, 4).substr(0, 5), "9.999");
    // The next item's code typed: its name and price show.
    documento.venderAoInformar = false;
    codigo->SetValue(TextoParaWx("100"));
    codigo->ValidaValor();
    tela.OnKillfocusEdtCodigo();
    EXPECT_EQ(ConfereTela(moldura, wxDisplay(0u).GetGeometry().GetSize(), "venda"), "");
    EXPECT_EQ(tela.GetGrid()->GetNumberRows(), 2);
    // The stock location's row shown, with a location's name.
    documento.localLote = true;
    tela.OnInicializa();
    static_cast<wxStaticText*>(tela.GetFormulario()->FindWindow(L::IDC_STC_NOME_LOCAL))
        ->SetLabel(TextoParaWx("DEPOSITO CENTRAL"));
    EXPECT_EQ(ConfereTela(moldura, wxDisplay(0u).GetGeometry().GetSize(), "venda_local"), "");
    delete moldura;
    Processa();
    CQHZVFCPrograma::Define(nullptr);
}

// Under a window manager the frame gains a title bar and borders once it
// shows: the frame is fitted again with them, its status bar whole on the
// screen (with a 800 x 600 client under a title bar it ran below the screen).
// The lane under a window manager runs it alone: wx keeps the extents it
// learnt from a frame shown before, and the first frame is the one at fault.
TEST_F(TelaVendaXvfb, FrameUnderAWindowManagerKeepsItsStatusBarOnTheScreen) {
    FechaTela();
    static wxDocManager* gerenciador = new wxDocManager;
    CQHZVFCMainFrame* moldura = CriaMolduraCaixa(gerenciador, "Venda - Emissor de Cupons Fiscais");
    ASSERT_NE(moldura, nullptr);
    CVbCaixaFormView tela;
    tela.SetDocumentoVenda(&documento);
    ASSERT_TRUE(tela.CriaJanela(moldura));
    moldura->ActivateFrame(SW_SHOWNORMAL_);
    tela.OnInicializa();
    const wxRect area = wxDisplay(0u).GetClientArea();
    auto dentro = [&] {
        // The main loop's idle time, which a yield does not give.
        wxTheApp->ProcessIdle();
        wxStatusBar* barra = moldura->GetStatusBar();
        // The bar's place is the display server's; the frame's own rect is
        // wx's arithmetic, which a window manager's title bar escapes.
        return moldura->IsShownOnScreen() && barra && area.Contains(barra->GetScreenRect());
    };
    // The window manager frames the window some time after it shows.
    EsperaTela([&] { return !dentro(); });
    EXPECT_TRUE(EsperaTela(dentro)) << "frame " << moldura->GetRect().x << ","
                                    << moldura->GetRect().y << " " << moldura->GetSize().x
                                    << "x" << moldura->GetSize().y << ", status bar at "
                                    << moldura->GetStatusBar()->GetScreenRect().y << "+"
                                    << moldura->GetStatusBar()->GetSize().y
                                    << ", in a work area of " << area.width << "x"
                                    << area.height;
    EXPECT_EQ(ConfereTela(moldura, area.GetSize(), "venda_gerenciador"), "");
    delete moldura;
    Processa();
}

// At the start the till's frame stays hidden through the login: the sale
// screen is built when the frame is first shown, with the frame's least
// size it sets; a screen made once the frame shows is built at once.
TEST_F(TelaVendaXvfb, ScreenOfAHiddenFrameIsBuiltWhenTheFrameFirstShows) {
    FechaTela();
    static wxDocManager* gerenciador = new wxDocManager;
    CQHZVFCMainFrame* moldura = CriaMolduraCaixa(gerenciador, "Venda");
    ASSERT_NE(moldura, nullptr);
    wxTheApp->SetTopWindow(moldura);
    // Both owned by the manager: the document goes with its last view.
    auto* inicio = new CQHZVFCDocument;
    gerenciador->AddDocument(inicio);
    auto* tela = new CVbCaixaFormView;
    tela->SetDocumentoVenda(&documento);
    tela->SetDocument(inicio);
    ASSERT_TRUE(tela->OnCreate(inicio, 0));
    EXPECT_EQ(tela->GetFormulario(), nullptr);

    moldura->ActivateFrame(SW_SHOWNORMAL_);
    ASSERT_NE(tela->GetFormulario(), nullptr);
    EXPECT_NE(tela->GetFormulario()->FindWindow(L::IDC_BTN_VENDER), nullptr);
    EXPECT_TRUE(tela->GetFormulario()->IsShown());
    EXPECT_GT(moldura->GetMinClientSize().GetWidth(), 0);
    EXPECT_FALSE(tela->CriaJanelaAdiada());

    auto* outra = new CVbCaixaFormView;
    outra->SetDocumentoVenda(&documento);
    outra->SetDocument(inicio);
    ASSERT_TRUE(outra->OnCreate(inicio, 0));
    EXPECT_NE(outra->GetFormulario(), nullptr);

    // The windows first: their pending calls reach the views.
    delete moldura;
    Processa();
    delete outra;
    delete tela;
    wxTheApp->SetTopWindow(nullptr);
}

TEST_F(TelaVendaXvfb, TypedCodeWithSellOnCodeSellsOnThePrinter) {
    documento.venderAoInformar = true;
    Digita("100");
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();
    EXPECT_NE(Bobina().find("ARROZ TIPO 1"), std::string::npos);
    // The product's suggested discount (5 %) went with it: two lines.
    CQHGridVendaItem* grade = visao->GetGrid();
    ASSERT_EQ(grade->GetNumberRows(), 2);
    EXPECT_EQ(grade->TextoCelula(1, 3), "ARROZ TIPO 1");
    EXPECT_EQ(grade->TextoCelula(1, 7), "1,99");
    EXPECT_EQ(grade->TextoCelula(2, 3), "Desconto Item 001");
    EXPECT_EQ(grade->TextoCelula(2, 7).substr(0, 1), "-");
    EXPECT_NE(Status().find("COO: "), std::string::npos);
    EXPECT_EQ(Controle(L::IDC_STC_STATUS)->GetForegroundColour(), *wxBLACK);
    // Ready for the next item.
    EXPECT_EQ(visao->GetEditCodigo()->GetValue(), "");
    EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(Controle(L::IDC_EDT_QUANTIDADE))->GetValue()),
              "1,000");
}

TEST_F(TelaVendaXvfb, WithoutSellOnCodeTheButtonSells) {
    Digita("100");
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 0);
    EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(Controle(L::IDC_EDT_NOME))->GetValue()),
              "ARROZ TIPO 1 = R$ 1,99");
    wxCommandEvent clique(wxEVT_BUTTON, L::IDC_BTN_VENDER);
    clique.SetEventObject(Controle(L::IDC_BTN_VENDER));
    Controle(L::IDC_BTN_VENDER)->GetEventHandler()->ProcessEvent(clique);
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();
    EXPECT_EQ(visao->GetGrid()->GetNumberRows(), Cupom().GetQuantidadeItemEspelho());
    EXPECT_GE(visao->GetGrid()->GetNumberRows(), 1);
}

// The commands' states follow the document at the next update: what changes
// elsewhere (the document no longer lets coupons be issued) shows without an
// action of the screen, and goes again the same way.
TEST_F(TelaVendaXvfb, CommandStatesFollowTheDocumentAtTheNextUpdate) {
    // A company open, as after the login: the screen's own rules decide.
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    auto atualiza = [&] { visao->GetFormulario()->UpdateWindowUI(wxUPDATE_UI_RECURSE); };
    wxWindow* vender = Controle(L::IDC_BTN_VENDER);
    atualiza();
    EXPECT_TRUE(vender->IsEnabled());
    documento.podeEmitir = false;
    atualiza();
    for (int id : L::kControlesDecididos) EXPECT_FALSE(Controle(id)->IsEnabled()) << id;
    documento.podeEmitir = true;
    atualiza();
    EXPECT_TRUE(vender->IsEnabled());
    EXPECT_TRUE(Controle(L::IDC_EDT_CODIGO)->IsEnabled());
    CQHZVFCPrograma::Define(nullptr);
}

// Each command's update worked the whole table out again, the document and
// the cashier's permissions read for every control at every idle update.
TEST_F(TelaVendaXvfb, OneUpdateReadsTheDocumentOnceForAllCommands) {
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    programa.GetAppInfo()->SetEmpresaUsuario("EMP01", 1);
    visao->GetFormulario()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    documento.leiturasPodeEmitir = 0;
    visao->GetFormulario()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(documento.leiturasPodeEmitir, 1);
    // So does an idle update.
    documento.leiturasPodeEmitir = 0;
    wxTheApp->ProcessIdle();
    EXPECT_LE(documento.leiturasPodeEmitir, 1);
    CQHZVFCPrograma::Define(nullptr);
}

// A pre-sale's or DAV's items are sold by the engine while its dialogs are
// open, not through the screen: the grid stayed empty until the coupon was
// paid. It follows the coupon at the next idle moment.
TEST_F(TelaVendaXvfb, ItemsSoldByTheEngineShowInTheGridAtTheNextIdle) {
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    CQHDadosCupomItem outro = Item();
    ASSERT_TRUE(motor->VenderItem(&outro, true)) << Aviso();
    ASSERT_GE(Cupom().GetQuantidadeItemEspelho(), 2);
    wxTheApp->ProcessIdle();
    Processa();
    CQHGridVendaItem* grade = visao->GetGrid();
    ASSERT_EQ(grade->GetNumberRows(), Cupom().GetQuantidadeItemEspelho());
    EXPECT_EQ(grade->TextoCelula(1, 3), "ARROZ TIPO 1");
    EXPECT_EQ(grade->TextoCelula(1, 1), "1");
    // The coupon cancelled behind the screen: its lines go the same way.
    Cupom().RemoveTodosItemEspelho();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(grade->GetNumberRows(), 0);
}

TEST_F(TelaVendaXvfb, RowOutsideTheCouponDrawsEmptyAndTheTillGoesOn) {
    documento.venderAoInformar = true;
    Digita("100");
    ASSERT_EQ(visao->GetGrid()->GetNumberRows(), 2);
    // The coupon loses its item behind the grid's back.
    Cupom().RemoveTodosItem();
    EXPECT_EQ(visao->GetGrid()->TextoCelula(1, 3), "");
    visao->GetGrid()->ForceRefresh();
    Processa();
    Cupom().RemoveTodosItemEspelho();
    visao->GetGrid()->AdicionaLinha();
    EXPECT_EQ(visao->GetGrid()->GetNumberRows(), 0);
}

// Keys as the window gets them: a char hook at the focused control.
void Tecla(int codigo) {
    wxWindow* foco = wxWindow::FindFocus();
    ASSERT_NE(foco, nullptr);
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetEventObject(foco);
    foco->GetEventHandler()->ProcessEvent(e);
}

// Gives the focus to a control and lets the display settle; false when the
// display gives no focus at all.
bool Foca(wxWindow* controle) {
    controle->SetFocus();
    for (int i = 0; i < 200 && wxWindow::FindFocus() != controle; ++i) Processa();
    return wxWindow::FindFocus() == controle;
}

TEST_F(TelaVendaXvfb, ScannerDigitsAndEnterSellOnCode) {
    documento.venderAoInformar = true;
    CQHEditProdutoServico* codigo = visao->GetEditCodigo();
    if (!Foca(codigo)) GTEST_SKIP() << "no keyboard focus on this display";
    codigo->SetValue("100");
    Tecla(WXK_RETURN);
    // Enter moves on to the next field, which is after the code.
    wxWindow* proximo = wxWindow::FindFocus();
    ASSERT_NE(proximo, codigo);
    ASSERT_NE(proximo, nullptr);
    const wxWindowList& filhos = visao->GetFormulario()->GetChildren();
    EXPECT_GT(filhos.IndexOf(proximo), filhos.IndexOf(codigo));
    // Xvfb without a window manager reports no focus changes to the
    // controls: the edit is told it lost the focus, as the display would.
    wxFocusEvent perda(wxEVT_KILL_FOCUS, codigo->GetId());
    perda.SetWindow(proximo);
    perda.SetEventObject(codigo);
    codigo->GetEventHandler()->ProcessEvent(perda);
    for (int i = 0; i < 200 && Cupom().GetQuantidadeItem() == 0; ++i) Processa();
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();
    EXPECT_NE(Bobina().find("ARROZ TIPO 1"), std::string::npos);
    for (int i = 0; i < 200 && wxWindow::FindFocus() != codigo; ++i) Processa();
    EXPECT_EQ(wxWindow::FindFocus(), codigo);
    EXPECT_EQ(codigo->GetValue(), "");
}

// A refused quantity stayed in "Quant." and every next sale was refused
// again until it was retyped; Esc did not clear it, and a letter typed there
// was dropped without a word.
TEST_F(TelaVendaXvfb, RefusedQuantityIsClearedAndEscAndLettersAreAnswered) {
    {
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        f << "000738 Mensagem 738\r\n000741 Mensagem 741\r\n";
    }
    auto* quantidade = static_cast<CQHEditValor*>(Controle(L::IDC_EDT_QUANTIDADE));
    auto texto = [&] { return TextoDeWx(quantidade->GetValue()); };
    auto vende = [&] {
        wxCommandEvent clique(wxEVT_BUTTON, L::IDC_BTN_VENDER);
        clique.SetEventObject(Controle(L::IDC_BTN_VENDER));
        Controle(L::IDC_BTN_VENDER)->GetEventHandler()->ProcessEvent(clique);
        Processa();
    };
    Digita("100");
    quantidade->SetValor(CyDe(999999990000));
    vende();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{L::kMensagemQuantidadeMaior});
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 0);
    EXPECT_EQ(texto(), "1,000");
    // The next sale of the same item goes through.
    apresentador.caixas.clear();
    vende();
    EXPECT_TRUE(Caixas().empty());
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();

    // A letter typed in the quantity: refused with a word, the field as it was.
    wxKeyEvent letra(wxEVT_CHAR);
    letra.m_keyCode = 'A';
    letra.m_uniChar = 'A';
    letra.SetEventObject(quantidade);
    quantidade->GetEventHandler()->ProcessEvent(letra);
    EXPECT_EQ(Caixas(), std::vector<int32_t>{L::kMensagemQuantidadeLetra});
    EXPECT_EQ(texto(), "1,000");

    if (!Foca(quantidade)) GTEST_SKIP() << "no keyboard focus on this display";
    quantidade->SetValor(CyDe(50000));
    EXPECT_EQ(texto(), "5,000");
    Tecla(WXK_ESCAPE);
    EXPECT_EQ(texto(), "1,000");
}

TEST_F(TelaVendaXvfb, ShortcutsOfScreenSevenRunTheirCommands) {
    uint32_t posicao = 0;
    for (auto [comando, tecla] : {std::pair<uint32_t, uint8_t>{3, 0x71}, {47, 0x72}, {43, '5'}}) {
        CQHDadosAtalho a;
        a.SetTela(L::kTelaAtalhos);
        a.SetComando(comando);
        a.SetTecla(tecla);
        a.SetMostraAtalho(1);
        dados.DefineRegistro(++posicao, a);
    }
    visao->OnInicializa();
    Processa();
    if (!Foca(Controle(L::IDC_EDT_DESCONTO))) GTEST_SKIP() << "no keyboard focus on this display";
    // F3: the quantity.
    Tecla(WXK_F3);
    for (int i = 0; i < 200 && wxWindow::FindFocus() != Controle(L::IDC_EDT_QUANTIDADE); ++i)
        Processa();
    EXPECT_EQ(wxWindow::FindFocus(), Controle(L::IDC_EDT_QUANTIDADE));
    // 5 on the numeric pad toggles "%", as the digit does.
    auto* percentual = static_cast<wxCheckBox*>(Controle(L::IDC_CHK_PERCENTUAL));
    const bool antes = percentual->GetValue();
    Tecla(WXK_NUMPAD5);
    EXPECT_NE(percentual->GetValue(), antes);
    // F2 sells the item on the fields.
    CQHEditProdutoServico* codigo = visao->GetEditCodigo();
    codigo->SetValue("100");
    codigo->ValidaValor();
    visao->OnKillfocusEdtCodigo();
    Tecla(WXK_F2);
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1) << Aviso();
}

TEST_F(TelaVendaXvfb, InterruptedSaleComesBackWithTheBanner) {
    ASSERT_NO_FATAL_FAILURE(ReiniciaComVendaInterrompida());
    EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(Controle(L::IDC_EDT_NOME))->GetValue()),
              TextoDeWx(TextoParaWx(L::kTextoRecuperacao)));
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(visao->GetGrid()->GetNumberRows(), Cupom().GetQuantidadeItemEspelho());
    EXPECT_EQ(visao->GetGrid()->TextoCelula(1, 3), "ARROZ TIPO 1");
    EXPECT_NE(Status().find("COO: "), std::string::npos);
}

// A start that failed after the engine came up (the card manager not
// running, the operator's No) closes the till: the sale screen must not
// start the recovery of the pending coupon then. Run on the closing frame,
// the recovery's messages would let the close delete the document and the
// frame under it.
TEST_F(TelaVendaXvfb, FailedStartLeavesThePendingSaleForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(ReiniciaComVendaInterrompida(true));
    EXPECT_EQ(TextoDeWx(static_cast<wxTextCtrl*>(Controle(L::IDC_EDT_NOME))->GetValue()), "");
    EXPECT_EQ(visao->GetGrid()->GetNumberRows(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    InicializaKit();
    int r = RUN_ALL_TESTS();
    wxEntryCleanup();
    return r;
}
