#pragma once
// CQHTelaDinamica: re-lays rows of fields relative to a reference field
// when optional rows are shown or hidden, and fits a window's height to a
// reference control. Rectangles are in the parent's client coordinates;
// a bottom is top + height (the first pixel below the control). The
// arithmetic is NovaPosicao, which needs no window.

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class wxWindow;

class CQHTelaDinamica {
public:
    // Move kinds.
    static constexpr uint8_t ABAIXO_DO_TOPO = 1;     // top: reference top + 26
    static constexpr uint8_t BASE_ALINHADA = 2;      // bottom: reference bottom
    static constexpr uint8_t ABAIXO_DA_BASE = 4;     // top: reference bottom + 5
    static constexpr uint8_t ESTICA_ATE_A_BASE = 8;  // bottom: reference bottom + 10

    // Left and width kept; any other kind leaves the rectangle as it is.
    static wxRect NovaPosicao(const wxRect& janela, const wxRect& referencia, uint8_t tipo);
    // Each window of the list (absent ones skipped) moved by NovaPosicao, with
    // repaint.
    static void MoveCampos(const std::vector<wxWindow*>& janelas, const wxRect& referencia,
                           uint8_t tipo);
    // The window's height becomes the reference's bottom + 5, left, top and
    // width kept, with repaint. A scrolled window gets that height as its
    // virtual height instead (its own size follows its parent).
    static void RedimensionaTela(wxWindow* janela, const wxWindow* referencia);
};
