#pragma once
// CMainFrame: VbResumo's main window: the framework's three panes (period
// tree, list of maps, form), the status bar, menu 128 and tool bar 128.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

// "Barra de Ferramentas": shows or hides the tool bar.
inline constexpr int ID_BARRA_FERRAMENTAS_RESUMO = IdMenuWx(32779);

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);
};
