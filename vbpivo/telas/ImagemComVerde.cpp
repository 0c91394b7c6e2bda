/*
 * Decodes a PNG held in memory and recolours its pure green pixels, so that one picture can follow
 * any background colour.
 */
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include "vbpivo/telas/ImagensPivo.h"

wxImage ImagemComVerde(std::pair<const unsigned char*, std::size_t> png, const wxColour& cor) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream fluxo(png.first, png.second);
    wxImage imagem;
    // Callers test IsOk(): a picture that cannot be decoded comes back invalid.
    if (!imagem.LoadFile(fluxo, wxBITMAP_TYPE_PNG)) return wxImage();
    unsigned char* p = imagem.GetData();
    const std::size_t pixels =
        static_cast<std::size_t>(imagem.GetWidth()) * static_cast<std::size_t>(imagem.GetHeight());
    for (std::size_t i = 0; i < pixels; ++i, p += 3) {
        // Exact match only: (0, 255, 0) changes, (0, 254, 0) stays.
        if (p[0] == 0 && p[1] == 255 && p[2] == 0) {
            p[0] = cor.Red();
            p[1] = cor.Green();
            p[2] = cor.Blue();
        }
    }
    return imagem;
}
