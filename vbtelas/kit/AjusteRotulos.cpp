#include "vbtelas/kit/AjusteRotulos.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

// The control's best size. Right after a font change GTK may still answer
// for the old font (its style is applied later): a best size narrower than
// the text itself in the control's font is taken as that, and the text's
// extent in the new font is put in place of the one in the default font.
wxSize MelhorTamanho(wxWindow* controle) {
    controle->InvalidateBestSize();
    wxSize melhor = controle->GetBestSize();
    const wxString texto = wxControl::RemoveMnemonics(controle->GetLabel());
    if (texto.empty()) return melhor;
    const wxFont fonte = controle->GetFont();
    const wxFont padrao = controle->GetDefaultAttributes().font;
    wxSize novo, antigo;
    controle->GetTextExtent(texto, &novo.x, &novo.y, nullptr, nullptr, &fonte);
    controle->GetTextExtent(texto, &antigo.x, &antigo.y, nullptr, nullptr, &padrao);
    // GTK gives a label one pixel more than its text.
    if (melhor.x < novo.x) melhor.x = novo.x + std::max(1, melhor.x - antigo.x);
    if (melhor.y < novo.y) melhor.y = novo.y + std::max(0, melhor.y - antigo.y);
    return melhor;
}

bool Cresce(wxWindow* controle) {
    const wxSize melhor = MelhorTamanho(controle);
    const wxSize atual = controle->GetSize();
    if (melhor.x <= atual.x && melhor.y <= atual.y) return false;
    const wxSize novo(std::max(melhor.x, atual.x), std::max(melhor.y, atual.y));
    // A right-aligned label keeps its right edge, as the screen placed it.
    wxPoint posicao = controle->GetPosition();
    if (dynamic_cast<wxStaticText*>(controle) && controle->HasFlag(wxALIGN_RIGHT))
        posicao.x = std::max(0, posicao.x - (novo.x - atual.x));
    controle->SetSize(wxRect(posicao, novo));
    // A sizer lays the control out again at no less than this.
    if (wxSizer* s = controle->GetContainingSizer()) {
        controle->SetMinSize(novo);
        s->SetItemMinSize(controle, novo);
        controle->GetParent()->Layout();
    }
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
    if (cresceu && janela->IsTopLevel()) {
        // Windows laid out by a sizer get their size from it.
        if (wxSizer* s = janela->GetSizer()) {
            const wxSize minimo = s->GetMinSize();
            const wxSize atual = janela->GetClientSize();
            if (minimo.x > atual.x || minimo.y > atual.y)
                janela->SetClientSize(wxSize(std::max(minimo.x, atual.x), std::max(minimo.y, atual.y)));
            janela->Layout();
        } else {
            ContemFilhos(janela);
        }
    }
    return cresceu;
}

int LarguraTitulo(const wxWindow* janela) {
    // The title bar's icon, its three buttons and their spacing.
    constexpr int kDecoracaoTitulo = 100;
    const auto* topo = dynamic_cast<const wxTopLevelWindow*>(janela);
    if (!topo || topo->GetTitle().empty()) return 0;
    wxFont fonte = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    fonte.SetWeight(wxFONTWEIGHT_BOLD);
    int largura = 0;
    janela->GetTextExtent(topo->GetTitle(), &largura, nullptr, nullptr, nullptr, &fonte);
    return largura + kDecoracaoTitulo;
}

bool AlargaParaTitulo(wxWindow* janela) {
    const int precisa = LarguraTitulo(janela);
    if (precisa <= janela->GetSize().x) return false;
    janela->SetMinSize(wxSize(std::max(precisa, janela->GetMinSize().x), janela->GetMinSize().y));
    janela->SetSize(wxSize(precisa, janela->GetSize().y));
    janela->Layout();
    return true;
}
