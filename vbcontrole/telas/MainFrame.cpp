#include "vbcontrole/telas/MainFrame.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "framework/PosicaoJanela.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// Caps, num, scroll, semaphore, pane 550 and filter left out.
constexpr uint32_t kSemPaineis = 119;

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo, kPaineisBarra & ~kSemPaineis) {
    auto* arquivo = new wxMenu;
    arquivo->Append(ID_ABRIR_EMPRESA, TextoParaWx("&Abrir Empresa..."));
    arquivo->Append(ID_FECHAR_EMPRESA, TextoParaWx("&Fechar Empresa"));
    arquivo->AppendSeparator();
    arquivo->Append(IdMenuWx(57665), TextoParaWx("&Sair"));
    auto* exibir = new wxMenu;
    exibir->Append(IdMenuWx(32778), TextoParaWx("Barra de &Ferramentas"));
    exibir->AppendCheckItem(IdMenuWx(59393), TextoParaWx("Barra de &Status"));
    auto* fiscal = new wxMenu;
    fiscal->Append(ID_MENU_FISCAL_CONTROLE, TextoParaWx("&Menu Fiscal..."),
                   TextoParaWx("Exibir Menu Fiscal"));
    auto* ajuda = new wxMenu;
    ajuda->Append(ID_AJUDA_PRODUTO, TextoParaWx("&Ajuda do RE RUR"));
    ajuda->Append(ID_AJUDA_INDICE, TextoParaWx("&Conteúdo e Índice"));
    ajuda->AppendSeparator();
    ajuda->Append(ID_SOBRE, TextoParaWx("&Sobre "));
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, TextoParaWx("&Arquivo"));
    barra->Append(exibir, TextoParaWx("E&xibir"));
    barra->Append(fiscal, TextoParaWx("&Menu Fiscal..."));
    barra->Append(ajuda, TextoParaWx("Aj&uda"));
    wxMenuBar* anterior = GetMenuBar();
    SetMenuBar(barra);
    delete anterior;
    // No handler: it stays disabled.
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, IdMenuWx(32778));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, IdMenuWx(57665));
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            if (wxStatusBar* s = GetStatusBar()) {
                s->Show(!s->IsShown());
                SendSizeEvent();
            }
        },
        IdMenuWx(59393));
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar() && GetStatusBar()->IsShown()); },
        IdMenuWx(59393));
}

void CMainFrame::ActivateFrame(uint32_t /*mostrar*/) {
    CQHZVVelmoMainFrame::ActivateFrame(SW_HIDE_);
}
