#pragma once
// CQHTheme: access to the desktop's visual styles. GTK draws every control
// with its own theme, so the kit paints nothing itself: the process reports
// itself as not themed and every rule that depends on it takes its unthemed
// branch; the object part holds no theme and draws nothing.

#include <wx/gdicmn.h>

class wxWindow;
class wxDC;

class CQHTheme {
public:
    static int GetComCtlVersion() { return 0; }
    static int IsComCtlVersion6() { return 0; }
    static void InitializeThemeApi() {}
    static int IsAppThemed() { return 0; }
    static void EnableThemeDialogTexture(wxWindow*) {}

    void Open(wxWindow* janela, const wchar_t* /*classes*/) { m_janela = janela; }
    void Close() { m_janela = nullptr; }
    bool TemTema() const { return false; }
    void GetBackgroundContentRect(wxDC&, int, int, const wxRect& limite, wxRect& conteudo) const {
        conteudo = limite;
    }
    void DrawBackground(wxDC&, int, int, const wxRect&, const wxRect*) const {}
    void DrawParentBackground(wxDC&, const wxRect&) const {}

private:
    wxWindow* m_janela = nullptr;
};
