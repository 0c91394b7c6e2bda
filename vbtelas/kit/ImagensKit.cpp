/*
 * Draws the kit's small images pixel by pixel, with no image data kept. ImagemKit picks a drawing
 * by number, and the drawings build on two helpers: Vazia fills a solid background, Disco lays a
 * clipped circle over it. Where black is set as the mask colour it shows as transparent, so
 * nothing meant to be seen there may be pure black.
 */
#include "vbtelas/kit/ImagensKit.h"

namespace {

struct Cor {
    unsigned char r, g, b;
};

wxImage Vazia(int largura, int altura, Cor fundo) {
    wxImage img(largura, altura);
    img.SetRGB(wxRect(0, 0, largura, altura), fundo.r, fundo.g, fundo.b);
    return img;
}

void Disco(wxImage& img, int cx, int cy, int raio, Cor c) {
    for (int y = cy - raio; y <= cy + raio; ++y)
        for (int x = cx - raio; x <= cx + raio; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= raio * raio && x >= 0 && y >= 0 &&
                x < img.GetWidth() && y < img.GetHeight())
                img.SetRGB(x, y, c.r, c.g, c.b);
}

// A light 41 x 13: three lamps, the lit one in colour, black background
// (shown as the button face).
wxImage Semaforo(int acesa) {
    const Cor apagada{96, 96, 96};
    const Cor cores[3] = {{0, 192, 0}, {230, 200, 0}, {220, 0, 0}};
    wxImage img = Vazia(41, 13, {0, 0, 0});
    // Lamps centred at x = 7, 20 and 33 with radius 5 reach from x 2 to 38, inside the 41 columns.
    for (int i = 0; i < 3; ++i) Disco(img, 7 + i * 13, 6, 5, i == acesa ? cores[i] : apagada);
    return img;
}

wxImage Filtro() {
    wxImage img = Vazia(30, 15, {0, 0, 0});
    img.SetMaskColour(0, 0, 0);
    for (int y = 2; y < 13; ++y) {
        // Only the right half is drawn; the left 15 columns stay transparent. From y = 2 to 7 meia
        // falls from 7 (x 15 to 29) to 2, then the stem keeps 1.
        int meia = y < 8 ? 7 - y + 2 : 1;
        for (int x = 22 - meia; x <= 22 + meia; ++x) img.SetRGB(x, y, 0, 64, 224);
    }
    return img;
}

wxImage Caixa(bool marcada) {
    wxImage img = Vazia(13, 13, {255, 255, 255});
    for (int i = 0; i < 13; ++i) {
        img.SetRGB(i, 0, 128, 128, 128);
        img.SetRGB(0, i, 128, 128, 128);
        img.SetRGB(i, 12, 128, 128, 128);
        img.SetRGB(12, i, 128, 128, 128);
    }
    if (marcada)
        for (int i = 0; i < 6; ++i) {
            // Columns 3 to 8 get rows 6, 7, 8, 8, 7, 7.
            img.SetRGB(3 + i, 6 + (i < 2 ? i : 2 - (i - 2) / 2), 0, 0, 0);
        }
    return img;
}

wxImage Seta(bool cima) {
    wxImage img = Vazia(9, 5, {0, 0, 0});
    img.SetMaskColour(0, 0, 0);
    for (int y = 0; y < 5; ++y) {
        int linha = cima ? y : 4 - y;
        // Colour 1, 1, 1 looks black without matching the mask.
        for (int x = 4 - y; x <= 4 + y; ++x) img.SetRGB(x, linha, 1, 1, 1);
    }
    return img;
}

wxImage Consulta() {
    wxImage img = Vazia(16, 16, {0, 0, 0});
    img.SetMaskColour(0, 0, 0);
    Disco(img, 6, 6, 5, {40, 40, 40});
    // The lens must come after the larger rim disc, which would cover it.
    Disco(img, 6, 6, 3, {200, 230, 255});
    for (int i = 0; i < 5; ++i) img.SetRGB(10 + i, 10 + i, 40, 40, 40);
    return img;
}

}  // namespace

wxImage ImagemKit(int numero) {
    switch (numero) {
        case IMAGEM_SEMAFORO_VERDE: return Semaforo(0);
        case IMAGEM_SEMAFORO_AMARELO: return Semaforo(1);
        case IMAGEM_SEMAFORO_VERMELHO: return Semaforo(2);
        case IMAGEM_FILTRO: return Filtro();
        case IMAGEM_MARCADO: return Caixa(true);
        case IMAGEM_DESMARCADO: return Caixa(false);
        case IMAGEM_SETA_CIMA: return Seta(true);
        case IMAGEM_SETA_BAIXO: return Seta(false);
        case IMAGEM_CONSULTA: return Consulta();
        default: return wxImage();
    }
}
