#pragma once
// CMainFrame: VbResumo's main window: the framework's three panes (period
// tree, list of maps, form), the status bar and menu 128.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);
};
