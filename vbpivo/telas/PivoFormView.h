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

protected:
    void CriaControles(wxWindow* formulario) override;

private:
    wxStaticBitmap* m_figura = nullptr;  // owned by the form
};
