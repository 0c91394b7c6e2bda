#pragma once
// CMainFrame: VbNotas's frame: menu 128, tool bar 128 and F5; the three
// panes are made by the form view when the document creates it.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

inline constexpr int ID_BARRA_FERRAMENTAS_NOTAS = IdMenuWx(32779);

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);

protected:
    void CriaMenu() override;
};
