#include "vbcontrole/telas/MainFrame.h"

#include <wx/menu.h>

#include <algorithm>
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
    Bind(wxEVT_SIZE, &CMainFrame::OnTamanho, this);
}

void CMainFrame::ActivateFrame(uint32_t /*mostrar*/) {
    CQHZVVelmoMainFrame::ActivateFrame(SW_HIDE_);
}

bool CMainFrame::Show(bool mostrar) {
    // A window manager adds its title bar and borders once the frame shows.
    // wx then keeps the frame's size, and the client lost them: at the
    // panel's least its foot ran under the status bar (and GTK, allocating
    // the frame below the least size it was given, complained). A client
    // set here is kept instead, the frame grown around it; once the
    // decoration is known the frame takes back the size it was placed at
    // (a stored placement holds the decoration), never less than its least.
    if (mostrar && !IsShown()) {
        m_clienteMinimo = GetMinClientSize();
        m_colocado = GetSize();
        m_decoracao = m_colocado - GetClientSize();
        SetClientSize(GetClientSize());
    }
    return CQHZVVelmoMainFrame::Show(mostrar);
}

void CMainFrame::OnTamanho(wxSizeEvent& evento) {
    evento.Skip();
    if (m_colocado == wxDefaultSize || !IsShownOnScreen()) return;
    if (GetSize() - GetClientSize() == m_decoracao) return;
    // Outside GTK's own handling of the new frame extents.
    CallAfter([this] {
        if (m_colocado == wxDefaultSize) return;
        const wxSize colocado = m_colocado;
        m_colocado = wxDefaultSize;
        SetMinClientSize(m_clienteMinimo);
        const wxSize minimo = GetMinSize();
        const wxSize tamanho(std::max(colocado.x, minimo.x), std::max(colocado.y, minimo.y));
        if (tamanho != GetSize()) SetSize(tamanho);
    });
}
