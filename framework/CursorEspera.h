#pragma once
// The wait cursor for the life of the object; nothing without a wx
// application (the tests that drive documents without a display).

#include <wx/app.h>
#include <wx/utils.h>

class CursorEspera {
public:
    CursorEspera() : m_ativo(wxTheApp != nullptr && wxTheApp->IsGUI()) {
        if (m_ativo) wxBeginBusyCursor();
    }
    ~CursorEspera() {
        if (m_ativo) wxEndBusyCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_ativo;
};
