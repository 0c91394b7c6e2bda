/*
 * Builds the launcher's frame from tables: one pass over the command table makes the menus, and
 * the list of button ids makes the tool bar. Button pictures are cut from a single strip,
 * recoloured to the button face and cut again when the system colours change. Menu and tool bar
 * use the same IdMenuWx ids, so a command reaches the same handler from either.
 */
#include "vbpivo/telas/MainFrame.h"

#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <map>

#include "vbpivo/logica/ComandosPivo.h"
#include "vbpivo/telas/ImagensPivo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

constexpr int kLadoBotao = 32;

}  // namespace

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo, kPaineisBarra & ~BARRA_SEMAFORO) {
    TrocaBarraMenus(CriaMenuPivo());
    CriaBarraFerramentas();
    Bind(wxEVT_MENU, &CMainFrame::OnBarraFerramentas, this, IdMenuWx(32801));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBarraFerramentas, this, IdMenuWx(32801));
    LigaComandosJanela();
}

wxMenuBar* CMainFrame::CriaMenuPivo() {
    auto* barra = new wxMenuBar;
    std::map<std::string, wxMenu*> menus;
    std::map<std::string, wxMenu*> submenus;
    for (const ComandoPivo& c : TabelaComandosPivo()) {
        const int id = IdMenuWx(c.id);
        if (std::string(c.menu).empty()) {
            // The bar's own item: a pop-up of one item keeps it clickable.
            auto* unico = new wxMenu;
            unico->Append(id, TextoParaWx(c.item), TextoParaWx(c.prompt));
            barra->Append(unico, TextoParaWx(c.item));
            continue;
        }
        // A reference into the map: the first command of a menu finds null and creates it, and
        // later ones join it. Menus therefore stand in the order of their first command in the
        // table.
        wxMenu*& menu = menus[c.menu];
        if (menu == nullptr) {
            menu = new wxMenu;
            barra->Append(menu, TextoParaWx(c.menu));
        }
        wxMenu* alvo = menu;
        if (!std::string(c.submenu).empty()) {
            // The key holds the parent menu too, so equal submenu names under two menus stay
            // apart.
            wxMenu*& sub = submenus[std::string(c.menu) + "/" + c.submenu];
            if (sub == nullptr) {
                sub = new wxMenu;
                // Read only when the submenu is created: the flag on its later commands adds no
                // separator.
                if (c.separadorAntes && menu->GetMenuItemCount() > 0) menu->AppendSeparator();
                int idSubmenu = wxID_ANY;
                for (const SubmenuPivo& s : SubmenusPivo())
                    if (s.menu == c.menu && s.submenu == c.submenu) idSubmenu = IdMenuWx(s.id);
                menu->Append(idSubmenu, TextoParaWx(c.submenu), sub);
            }
            alvo = sub;
        } else if (c.separadorAntes && menu->GetMenuItemCount() > 0) {
            menu->AppendSeparator();
        }
        // 32801 must be a check item because OnUpdateBarraFerramentas sets its check mark.
        if (c.id == 32801 || c.id == 59393)
            alvo->AppendCheckItem(id, TextoParaWx(c.item), TextoParaWx(c.prompt));
        else
            alvo->Append(id, TextoParaWx(c.item), TextoParaWx(c.prompt));
    }
    return barra;
}

void CMainFrame::CriaBarraFerramentas() {
    m_barra = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_DOCKABLE, wxID_ANY);
    // The frame can go on without a tool bar, so the handlers below test m_barra;
    // CarregaImagensBarra does not and must run only after this check.
    if (m_barra == nullptr) return;
    m_barra->SetName(TextoParaWx("Barra de Ferramentas"));
    m_barra->SetToolBitmapSize(wxSize(kLadoBotao, kLadoBotao));
    CarregaImagensBarra();
    m_barra->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& evento) {
        CarregaImagensBarra();
        evento.Skip();
    });
}

void CMainFrame::CarregaImagensBarra() {
    const wxImage tira =
        ImagemComVerde(PngBarraPivo(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // A reload adds every button again, so the old ones go first or they would double.
    m_barra->ClearTools();
    int imagem = 0;
    for (uint16_t id : kBarraPivo) {
        if (id == 0) {
            m_barra->AddSeparator();
            continue;
        }
        const ComandoPivo* c = ProcuraComandoPivo(id);
        wxBitmap figura;
        if (tira.IsOk())
            figura =
                wxBitmap(tira.GetSubImage(wxRect(imagem * kLadoBotao, 0, kLadoBotao, kLadoBotao)));
        // Counts buttons, not places: for the ids A, 0, B the pictures start at x = 0 and x = 32.
        // It advances even without a strip, and the button then has an empty picture.
        ++imagem;
        m_barra->AddTool(IdMenuWx(id), wxString(), figura, TextoParaWx(c ? c->dica : ""),
                         wxITEM_NORMAL);
        if (c) m_barra->SetToolLongHelp(IdMenuWx(id), TextoParaWx(c->prompt));
    }
    m_barra->Realize();
}

void CMainFrame::OnBarraFerramentas(wxCommandEvent& /*evento*/) {
    if (m_barra == nullptr) return;
    m_barra->Show(!m_barra->IsShown());
    // Showing or hiding the bar does not lay out the frame by itself; the size event makes the
    // rest take or give up the room.
    SendSizeEvent();
}

void CMainFrame::OnUpdateBarraFerramentas(wxUpdateUIEvent& evento) {
    evento.Check(m_barra != nullptr && m_barra->IsShown());
}

