/*
 * Computes new rectangles for fields from a reference rectangle and applies them to windows.
 * MoveCampos is a thin loop over NovaPosicao, which holds the arithmetic; RedimensionaTela has its
 * own rule for the window's height.
 */
#include "vbtelas/kit/QHTelaDinamica.h"

#include <wx/scrolwin.h>
#include <wx/window.h>

namespace {

int Base(const wxRect& r) { return r.y + r.height; }

}  // namespace

wxRect CQHTelaDinamica::NovaPosicao(const wxRect& janela, const wxRect& referencia, uint8_t tipo) {
    wxRect r = janela;
    // The kind is compared as a whole value, not as bits: 3 is not 1 and 2 together but no move at
    // all.
    switch (tipo) {
        case ABAIXO_DO_TOPO:
            r.y = referencia.y + 26;
            break;
        case BASE_ALINHADA:
            r.y = janela.y + (Base(referencia) - Base(janela));
            break;
        case ABAIXO_DA_BASE:
            r.y = Base(referencia) + 5;
            break;
        case ESTICA_ATE_A_BASE:
            // The height is positive only while the window's top is above the new bottom,
            // Base(referencia) + 10.
            r.height = Base(referencia) - janela.y + 10;
            break;
        default:
            break;
    }
    return r;
}

void CQHTelaDinamica::MoveCampos(const std::vector<wxWindow*>& janelas, const wxRect& referencia,
                                 uint8_t tipo) {
    for (wxWindow* j : janelas) {
        if (!j) continue;
        const wxRect antes = j->GetRect();
        const wxRect depois = NovaPosicao(antes, referencia, tipo);
        if (depois == antes) continue;
        j->SetSize(depois);
        j->Refresh();
    }
}

void CQHTelaDinamica::RedimensionaTela(wxWindow* janela, const wxWindow* referencia) {
    if (!janela || !referencia) return;
    const wxRect ref = referencia->GetRect();
    if (auto* rolagem = dynamic_cast<wxScrollHelperBase*>(janela)) {
        // Child positions are shifted by the scroll offset.
        const int base = rolagem->CalcUnscrolledPosition(wxPoint(0, Base(ref))).y;
        // With the reference's bottom at 50 in a view scrolled down by 100 pixels, base is 150 and
        // the virtual height 155.
        janela->SetVirtualSize(janela->GetVirtualSize().GetWidth(), base + 5);
    } else {
        const wxRect r = janela->GetRect();
        janela->SetSize(r.x, r.y, r.width, Base(ref) + 5);
    }
    janela->Refresh();
}
