#pragma once
// The shared pictures of the kit by number: the logo, the check boxes, the
// arrows and the small look-up glyphs, from the kit's image table.

#include <wx/image.h>

class CQHImageLoader {
public:
    enum EImage {
        Logo = 0,
        Marcado = 1,
        Desmarcado = 2,
        MarcadoCinza = 3,
        SetaBaixo = 4,
        SetaDuplaBaixo = 5,
        SetaEsquerda = 6,
        SetaDuplaEsquerda = 7,
        SetaDireita = 8,
        SetaDuplaDireita = 9,
        SetaCima = 10,
        SetaDuplaCima = 11,
        Glifo1 = 12,
        Glifo2 = 13,
        Glifo3 = 14,
        Glifo4 = 15,
    };

    // An invalid image for any other value.
    static wxImage GetImage(int imagem);
};
