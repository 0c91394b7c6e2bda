#pragma once
// CPivoFormView: the launcher's view, a picture and nothing else. Its pure
// green takes the button-face colour, again when the system colours change.

#include "framework/QHZVVelmoFormView.h"

class wxStaticBitmap;

class CPivoFormView : public CQHZVVelmoFormView {
public:
    static constexpr int kIdFigura = 1005;

    void CarregaFigura();
    wxStaticBitmap* GetFigura() const { return m_figura; }
    // Esc is the Cancel of dialogs: on the launcher's main window, which has
    // no Cancel, it does nothing (it would end the system's main menu
    // unasked). "Sair" and the window's close still leave.
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;

protected:
    void CriaControles(wxWindow* formulario) override;
    bool AdiaFormularioAteMostrar() const override { return true; }

private:
    wxStaticBitmap* m_figura = nullptr;  // owned by the form
};
