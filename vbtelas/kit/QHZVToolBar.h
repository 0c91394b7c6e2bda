#pragma once
// CQHZVToolBar: the tool bar of every program's main frame, loaded from the
// kit's resource table, with its button strip recoloured to the present
// system colours (again when they change).

#include <wx/toolbar.h>

#include "vbtelas/kit/RecursosBarra.h"

class wxFrame;

class CQHZVToolBar : public wxToolBar {
public:
    CQHZVToolBar() = default;

    // Creates the bar (flat, with tooltips) on the frame and loads it.
    bool CreateAndLoadStd(wxFrame* pai, int idRecurso);
    bool LoadToolBar(int idRecurso);
    bool LoadBitmap(int idRecurso);
    // Buttons are the image size plus 7 each way.
    static wxSize TamanhoBotao(uint16_t largura, uint16_t altura) {
        return wxSize(largura + 7, altura + 7);
    }

private:
    void OnSysColourChanged(wxSysColourChangedEvent& evento);

    int m_recurso = 0;
};
