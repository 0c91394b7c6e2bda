/*
 * Places controls relative to a reference rectangle: NovaPosicao works out the rectangle,
 * MoveCampos applies it to a list, and RedimensionaTela fits one window's height to a reference
 * window.
 */
#include "vbtelas/kit/QHTheme.h"

#include <wx/window.h>

wxRect CQHTelaDinamica::NovaPosicao(const wxRect& c, const wxRect& ref, int tipo) {
    const int refBase = ref.y + ref.height;
    switch (tipo) {
        case 1: return wxRect(c.x, ref.y + 26, c.width, c.height);
        case 2: return wxRect(c.x, c.y + (refBase - (c.y + c.height)), c.width, c.height);
        case 4: return wxRect(c.x, refBase + 5, c.width, c.height);
        case 8: return wxRect(c.x, c.y, c.width, refBase - c.y + 10);
        default: return c;
    }
}

void CQHTelaDinamica::MoveCampos(const std::vector<wxWindow*>& campos, const wxRect& referencia,
                                 int tipo) {
    // Null entries are skipped; the others are sized even when their rectangle does not change.
    for (wxWindow* j : campos)
        if (j) j->SetSize(NovaPosicao(j->GetRect(), referencia, tipo));
}

void CQHTelaDinamica::RedimensionaTela(wxWindow* janela, wxWindow* referencia) {
    if (!janela || !referencia) return;
    const wxRect r = janela->GetRect();
    const wxRect ref = referencia->GetRect();
    // A reference at top 100 with height 20 gives a height of 125.
    janela->SetSize(r.x, r.y, r.width, ref.y + ref.height + 5);
    janela->Refresh();
}
