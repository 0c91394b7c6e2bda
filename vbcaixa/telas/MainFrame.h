#pragma once
// CMainFrame of the till: the framework frame with the status bar, plus a
// dockable tool bar (resource 128) that command 32778 shows and hides, and
// a default placement (a normal window at 10,10 - 600,400) written the
// first time the till runs.

#include <string>

#include "framework/QHZVVelmoMainFrame.h"

class CQHZVToolBar;
class wxUpdateUIEvent;

// "Barra de &Ferramentas".
inline constexpr int ID_VIEW_TOOLBAR_CAIXA = IdMenuWx(32778);

class CMainFrame : public CQHZVVelmoMainFrame {
public:
    static constexpr int kIdBarraFerramentas = 128;
    static constexpr const char* kPosicaoPadrao = "0,1,-1,-1,-1,-1,10,10,600,400";

    // The frame with its bars; null (nothing left on screen) when a bar
    // cannot be made, as a failed creation.
    static CMainFrame* Cria(wxDocManager* gerenciador, const std::string& titulo);

    void ActivateFrame(uint32_t mostrar) override;

    CQHZVToolBar* GetBarraFerramentas() const { return m_barraFerramentas; }
    void OnViewToolBar();
    bool BarraFerramentasVisivel() const;

    // The tool bar the till shows unless the program registered its own
    // resource 128: About and help.
    static void RegistraBarraPadrao();

private:
    CMainFrame(wxDocManager* gerenciador, const std::string& titulo);
    bool OnCreate();
    void OnUpdateCmdToolBar(wxUpdateUIEvent& evento);

    CQHZVToolBar* m_barraFerramentas = nullptr;  // a child window of the frame
};
