#pragma once
// CMainFrame: VbControle's frame: no tool bar, a status bar with its message
// and user panes only, menu 128; placed but left hidden at start.

#include <string>

#include <wx/gdicmn.h>

#include "framework/QHZVVelmoMainFrame.h"

inline constexpr int ID_MENU_FISCAL_CONTROLE = IdMenuWx(32784);

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);
    // Placed, never shown here: the view shows it once the printer opened.
    void ActivateFrame(uint32_t mostrar) override;
    // At its first showing the client keeps its size while a window
    // manager adds its title bar and borders; then the frame takes back the
    // size it was placed at, never less than its least.
    bool Show(bool mostrar = true) override;

private:
    void OnTamanho(wxSizeEvent& evento);

    wxSize m_clienteMinimo = wxDefaultSize;
    // The size the frame was placed at, until it is taken back.
    wxSize m_colocado = wxDefaultSize;
    // The frame's decoration when it was first shown.
    wxSize m_decoracao = wxDefaultSize;
};
