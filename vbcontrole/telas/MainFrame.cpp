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
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, TextoParaWx("&Arquivo"));
    barra->Append(exibir, TextoParaWx("E&xibir"));
    barra->Append(fiscal, TextoParaWx("&Menu Fiscal..."));
    barra->Append(CriaMenuAjuda(), TextoParaWx("Aj&uda"));
    TrocaBarraMenus(barra);
    // No handler: it stays disabled.
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, IdMenuWx(32778));
    LigaComandosJanela();
}

void CMainFrame::ActivateFrame(uint32_t /*mostrar*/) {
    CQHZVVelmoMainFrame::ActivateFrame(SW_HIDE_);
}

bool CMainFrame::Show(bool mostrar) {
    // wx keeps a client whose size was set when the manager's frame extents
    // arrive, and grows the frame; else it keeps the frame's size and the
    // title bar took the panel's foot under the status bar (and GTK,
    // allocating the shrunk frame, complained).
    if (mostrar && !IsShown()) SetClientSize(GetClientSize());
    return CQHZVVelmoMainFrame::Show(mostrar);
}
