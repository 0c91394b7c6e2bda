#pragma once
// Fitting the till's frame to the display's work area (the screen less the
// desktop's panels): a stored or default placement larger than the screen,
// or lying off it, would leave the sale screen's right-hand controls out of
// reach. Plain rectangles, so the rules are tested without a display.

namespace area_janela {

struct Retangulo {
    int x = 0;
    int y = 0;
    int largura = 0;
    int altura = 0;
    bool operator==(const Retangulo&) const = default;
};

struct Tamanho {
    int largura = 0;
    int altura = 0;
    bool operator==(const Tamanho&) const = default;
};

// The window moved, and shrunk where it is larger, so that it lies wholly
// inside the area. An empty area leaves the window as it is.
Retangulo AjustaNaArea(const Retangulo& janela, const Retangulo& area);

// The client size the frame may ask for: the wanted one, at most what the
// area leaves once the frame's decorations (borders, menu, tool and status
// bars: frame size less client size) are taken off, never negative. An
// empty area leaves the wanted size.
Tamanho ClienteNaArea(const Tamanho& desejado, const Tamanho& decoracao, const Retangulo& area);

}  // namespace area_janela
