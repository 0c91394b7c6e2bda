#pragma once
// CMainFrame: VbControle's frame: no tool bar, a status bar with its message
// and user panes only, menu 128; placed but left hidden at start.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

inline constexpr int ID_MENU_FISCAL_CONTROLE = IdMenuWx(32784);

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);
    // Placed, never shown here: the view shows it once the printer opened.
    void ActivateFrame(uint32_t mostrar) override;
    // At its first showing the client keeps the size it was placed at: a
    // window manager's title bar and borders are added around it.
    bool Show(bool mostrar = true) override;
};
