#pragma once
// CMainFrame: the main window of the pre-sale and DAV programs: menu 128
// and tool bar 128 of the program's table, F5, and a client area split in
// two panes, the list above and the entry form below.

#include <string>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVVelmoMainFrame.h"

class wxSplitterWindow;
class wxToolBar;

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    CMainFrame(wxDocManager* gerenciador, const ProgramaPVDAV& programa);

    // The two panes from their makers (the list's height first).
    bool OnCreateClient(const FabricaPainel& lista, const FabricaPainel& formulario, int altura);
    wxSplitterWindow* GetDivisorPaineis() const { return m_divisor; }
    wxToolBar* GetFerramentas() const { return m_ferramentas; }

private:
    void CriaMenu() override;

    const ProgramaPVDAV& m_programa;
    wxSplitterWindow* m_divisor = nullptr;
    wxToolBar* m_ferramentas = nullptr;
};
