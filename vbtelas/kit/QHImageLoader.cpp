/*
 * Makes each picture on request from a few base images of the kit. The sideways arrows are turned
 * from the up arrow, the double arrows are pasted together from a single one, and the logo is
 * computed pixel by pixel. Nothing is kept here between calls.
 */
#include "vbtelas/kit/QHImageLoader.h"

#include "vbtelas/kit/ImagensKit.h"

namespace {

// Two copies of an arrow, one after the other along its direction.
wxImage Dupla(const wxImage& seta, bool vertical) {
    const int w = seta.GetWidth(), h = seta.GetHeight();
    wxImage dupla(vertical ? w : w * 2, vertical ? h * 2 : h);
    // A new image starts black, so it is filled with the mask colour first; a pixel that no paste
    // writes then stays transparent.
    dupla.SetMaskColour(255, 0, 255);
    dupla.SetRGB(wxRect(0, 0, dupla.GetWidth(), dupla.GetHeight()), 255, 0, 255);
    dupla.Paste(seta, 0, 0);
    // A 7 by 4 arrow doubled vertically gives a 7 by 8 image with the second copy at (0, 4).
    dupla.Paste(seta, vertical ? 0 : w, vertical ? h : 0);
    return dupla;
}

// A disc in the kit's blue, 51 pixels wide.
wxImage Logotipo() {
    const int lado = 51;
    wxImage img(lado, lado);
    // Creates the alpha channel, which the per-pixel SetAlpha below needs.
    img.SetAlpha();
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const int dx = x - lado / 2, dy = y - lado / 2;
            // Centre and radius are both 25: pixel (25, 0) gives 625 <= 625 and is inside, the
            // corner (0, 0) gives 1250 and is not.
            const bool dentro = dx * dx + dy * dy <= (lado / 2) * (lado / 2);
            img.SetRGB(x, y, 0, 70, 160);
            img.SetAlpha(x, y, dentro ? 255 : 0);
        }
    return img;
}

}  // namespace

wxImage CQHImageLoader::GetImage(int imagem) {
    const wxImage baixo = ImagemKit(IMAGEM_SETA_BAIXO);
    const wxImage cima = ImagemKit(IMAGEM_SETA_CIMA);
    switch (imagem) {
        case Logo: return Logotipo();
        case Marcado: return ImagemKit(IMAGEM_MARCADO);
        case Desmarcado: return ImagemKit(IMAGEM_DESMARCADO);
        case MarcadoCinza: return ImagemKit(IMAGEM_MARCADO).ConvertToGreyscale().ConvertToDisabled();
        case SetaBaixo: return baixo;
        case SetaDuplaBaixo: return Dupla(baixo, true);
        // Rotate90(false) turns counter-clockwise, so up becomes left; true turns clockwise, to
        // the right.
        case SetaEsquerda: return cima.Rotate90(false);
        case SetaDuplaEsquerda: return Dupla(cima.Rotate90(false), false);
        case SetaDireita: return cima.Rotate90(true);
        case SetaDuplaDireita: return Dupla(cima.Rotate90(true), false);
        case SetaCima: return cima;
        case SetaDuplaCima: return Dupla(cima, true);
        case Glifo1:
        case Glifo2:
        case Glifo3:
        case Glifo4: return ImagemKit(IMAGEM_CONSULTA);
        default: return wxImage();
    }
}
