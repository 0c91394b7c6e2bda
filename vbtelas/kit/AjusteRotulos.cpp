#include "vbtelas/kit/AjusteRotulos.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

bool Cresce(wxWindow* controle) {
    controle->InvalidateBestSize();
    const wxSize melhor = controle->GetBestSize();
    const wxSize atual = controle->GetSize();
    if (melhor.x <= atual.x && melhor.y <= atual.y) return false;
    const wxSize novo(std::max(melhor.x, atual.x), std::max(melhor.y, atual.y));
    // A right-aligned label keeps its right edge, as the screen placed it.
    wxPoint posicao = controle->GetPosition();
    if (dynamic_cast<wxStaticText*>(controle) && controle->HasFlag(wxALIGN_RIGHT))
        posicao.x = std::max(0, posicao.x - (novo.x - atual.x));
    controle->SetSize(wxRect(posicao, novo));
    return true;
}

bool AjustaFilhos(wxWindow* janela) {
    bool cresceu = false;
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        if (EhControleRotulado(filho))
            cresceu |= Cresce(filho);
        else
            cresceu |= AjustaFilhos(filho);
    }
    return cresceu;
}

// The client area grows to hold every child of the window.
void ContemFilhos(wxWindow* janela) {
    wxSize area = janela->GetClientSize();
    wxSize necessario = area;
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel() || !filho->IsShown()) continue;
        const wxRect r = filho->GetRect();
        necessario.x = std::max(necessario.x, r.GetRight() + 1);
        necessario.y = std::max(necessario.y, r.GetBottom() + 1);
    }
    if (necessario == area) return;
    janela->SetClientSize(necessario);
    if (janela->GetMinSize() != wxDefaultSize) janela->SetMinSize(janela->GetSize());
}

}  // namespace

bool EhControleRotulado(const wxWindow* janela) {
    return dynamic_cast<const wxStaticText*>(janela) || dynamic_cast<const wxButton*>(janela) ||
           dynamic_cast<const wxCheckBox*>(janela) || dynamic_cast<const wxRadioButton*>(janela);
}

bool AjustaRotulos(wxWindow* janela) {
    if (!janela) return false;
    const bool cresceu = AjustaFilhos(janela);
    // Windows laid out by a sizer get their size from it.
    if (cresceu && janela->IsTopLevel() && !janela->GetSizer()) ContemFilhos(janela);
    return cresceu;
}
