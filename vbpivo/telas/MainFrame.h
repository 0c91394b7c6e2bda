#pragma once
// CMainFrame: the launcher's main frame: the menu built from the command
// table, the tool bar of our own pictures (green made the button-face colour,
// again when the system colours change) and a status bar without the
// semaphore light.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

class wxToolBar;

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);

    wxToolBar* GetBarraFerramentas() const { return m_barra; }
    // The menu bar of the command table.
    static wxMenuBar* CriaMenuPivo();

private:
    void CriaBarraFerramentas();
    void CarregaImagensBarra();
    void OnBarraFerramentas(wxCommandEvent& evento);
    void OnUpdateBarraFerramentas(wxUpdateUIEvent& evento);

    wxToolBar* m_barra = nullptr;
};
