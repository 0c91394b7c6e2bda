/*
 * Shows the launcher's single picture: CriaControles makes an empty control, and CarregaFigura
 * fills it then and at each change of the system colours.
 */
#include "vbpivo/telas/PivoFormView.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "framework/RotinasFormulario.h"
#include "vbpivo/telas/ImagensPivo.h"

bool CPivoFormView::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Returning true marks the key as handled, so the base class does not see Esc; other keys go
    // on to it.
    if (ClassificaTecla(tecla) == TECLA_ESC) return true;
    return CQHZVVelmoFormView::PreTranslateMessage(tecla, foco);
}

void CPivoFormView::CriaControles(wxWindow* formulario) {
    m_figura = new wxStaticBitmap(formulario, kIdFigura, wxBitmap());
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(m_figura, 0, wxALL, 7);
    formulario->SetSizer(coluna);
    CarregaFigura();
    formulario->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& evento) {
        CarregaFigura();
        evento.Skip();
    });
}

void CPivoFormView::CarregaFigura() {
    // Public, so it may be called before CriaControles has made the control.
    if (m_figura == nullptr) return;
    const wxImage imagem =
        ImagemComVerde(PngFiguraPivo(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // A picture that cannot be made leaves the control empty.
    m_figura->SetBitmap(imagem.IsOk() ? wxBitmap(imagem) : wxBitmap());
    // The new bitmap can change the control's size, so the parent is laid out again.
    if (wxWindow* pai = m_figura->GetParent()) pai->Layout();
}
