/*
 * Recolours device-independent bitmaps held as raw bytes and turns them into wx bitmaps.
 * QHZVLoadMappedBitmap finds a resource by id, QHZVLoadMappedBitmapFromRes copies its bytes,
 * MapeiaCoresDIB replaces the matching colours in the copy and ImagemDeDIB decodes the result.
 * Both byte routines read the header through LeCabecalho and compare the buffer with the size it
 * implies before they touch palette or pixels. Colours are passed as numbers with red in the low
 * byte, while the DIB stores blue first.
 */
#include "vbtelas/kit/BitmapSistema.h"

#include <cstring>

#include <wx/image.h>
#include <wx/settings.h>

#include "vbtelas/kit/RecursosBarra.h"

// The four replaced colours differ from each other, so the order of the rows does not affect which
// one matches.
const QHZV_SYSTEM_COLORMAP kMapaBarraFerramentas[4] = {
    {COLOR_BTNTEXT, 0x000000},
    {COLOR_BTNSHADOW, 0x808080},
    {COLOR_BTNFACE, 0xC0C0C0},
    {COLOR_BTNHIGHLIGHT, 0xFFFFFF},
};

namespace {

constexpr size_t kTamanhoCabecalho = 40;

// Copies the bytes because position p need not be aligned for T. The caller must have checked that
// p plus the size of T lies inside the buffer.
template <class T>
T Le(const std::vector<uint8_t>& b, size_t p) {
    T v;
    std::memcpy(&v, b.data() + p, sizeof v);
    return v;
}

struct Cabecalho {
    uint32_t tamanho;
    int32_t largura, altura;
    uint16_t bits;
};

// The size check comes first because the reads below have none. A negative height is let through:
// it marks rows stored from the top down.
bool LeCabecalho(const std::vector<uint8_t>& dib, Cabecalho& c) {
    if (dib.size() < kTamanhoCabecalho) return false;
    c.tamanho = Le<uint32_t>(dib, 0);
    c.largura = Le<int32_t>(dib, 4);
    c.altura = Le<int32_t>(dib, 8);
    c.bits = Le<uint16_t>(dib, 14);
    return c.tamanho >= kTamanhoCabecalho && c.largura > 0 && c.altura != 0;
}

// Three pixels of 24 bits are 72 bits: (72 + 31) / 32 gives 3 words, so 12 bytes, 9 of pixels and
// 3 of padding.
size_t BytesLinha(int32_t largura, uint16_t bits) {
    return ((static_cast<size_t>(largura) * bits + 31) / 32) * 4;  // padded to 4 bytes
}

// Replaces b, g, r when they match a mapping (the first match wins).
void Mapeia(uint8_t* bgr, const QHZV_SYSTEM_COLORMAP* mapa, int n,
            const std::function<uint32_t(int32_t)>& corSistema) {
    // The bytes 11 22 33 (hex) give 0x00112233, with blue in the high part; the writes below take
    // the new colour apart the same way.
    const uint32_t cor = bgr[2] | (bgr[1] << 8) | (bgr[0] << 16);
    for (int i = 0; i < n; ++i)
        if (mapa[i].corSubstituir == cor) {
            const uint32_t nova = corSistema(mapa[i].corSistema);
            bgr[2] = nova & 0xFF;
            bgr[1] = (nova >> 8) & 0xFF;
            bgr[0] = (nova >> 16) & 0xFF;
            return;
        }
}

}  // namespace

uint32_t CorSistema(int32_t indice) {
    wxSystemColour c;
    switch (indice) {
        case COLOR_BTNTEXT: c = wxSYS_COLOUR_BTNTEXT; break;
        case COLOR_BTNSHADOW: c = wxSYS_COLOUR_BTNSHADOW; break;
        case COLOR_BTNHIGHLIGHT: c = wxSYS_COLOUR_BTNHIGHLIGHT; break;
        // Any index not listed above gets the button face colour.
        default: c = wxSYS_COLOUR_BTNFACE; break;
    }
    const wxColour cor = wxSystemSettings::GetColour(c);
    return cor.Red() | (cor.Green() << 8) | (cor.Blue() << 16);
}

bool MapeiaCoresDIB(std::vector<uint8_t>& dib, const QHZV_SYSTEM_COLORMAP* mapa, int quantidade,
                    const std::function<uint32_t(int32_t)>& corSistema) {
    Cabecalho c;
    if (!LeCabecalho(dib, c)) return false;
    const size_t linhas = static_cast<size_t>(c.altura < 0 ? -c.altura : c.altura);
    if (c.bits == 4 || c.bits == 8) {
        const size_t entradas = size_t{1} << c.bits;
        // The colour table is taken as full, 16 or 256 entries of 4 bytes, whatever colour count
        // the header gives.
        if (dib.size() < c.tamanho + entradas * 4 + BytesLinha(c.largura, c.bits) * linhas)
            return false;
        // Changing the palette is enough, as the pixels are only indices into it.
        for (size_t i = 0; i < entradas; ++i) Mapeia(&dib[c.tamanho + i * 4], mapa, quantidade, corSistema);
        return true;
    }
    if (c.bits == 24) {
        const size_t passo = BytesLinha(c.largura, 24);
        if (dib.size() < c.tamanho + passo * linhas) return false;
        // Rows start passo bytes apart and only the pixels' own bytes are visited, so the padding
        // stays as it was. The order of the rows does not matter here.
        for (size_t y = 0; y < linhas; ++y)
            for (int32_t x = 0; x < c.largura; ++x)
                Mapeia(&dib[c.tamanho + y * passo + static_cast<size_t>(x) * 3], mapa, quantidade,
                       corSistema);
        return true;
    }
    return false;
}

wxImage ImagemDeDIB(const std::vector<uint8_t>& dib) {
    Cabecalho c;
    if (!LeCabecalho(dib, c)) return wxImage();
    if (c.bits != 4 && c.bits != 8 && c.bits != 24) return wxImage();
    const bool deCimaParaBaixo = c.altura < 0;
    const int altura = deCimaParaBaixo ? -c.altura : c.altura;
    const size_t paleta = c.bits == 24 ? 0 : (size_t{1} << c.bits) * 4;
    const size_t passo = BytesLinha(c.largura, c.bits);
    const size_t inicio = c.tamanho + paleta;
    if (dib.size() < inicio + passo * static_cast<size_t>(altura)) return wxImage();
    wxImage img(c.largura, altura);
    for (int y = 0; y < altura; ++y) {
        // With a positive height the last stored row is the top one: for a height of 10, image row
        // 0 is read from stored row 9.
        const uint8_t* linha = &dib[inicio + passo * static_cast<size_t>(deCimaParaBaixo ? y : altura - 1 - y)];
        for (int x = 0; x < c.largura; ++x) {
            const uint8_t* bgr;
            if (c.bits == 24) {
                bgr = linha + x * 3;
            } else {
                // At 4 bits one byte holds two pixels, the left one in the high half: 0x01 gives
                // index 0, then index 1.
                unsigned indice = c.bits == 8 ? linha[x]
                                              : (x % 2 == 0 ? linha[x / 2] >> 4 : linha[x / 2] & 0x0F);
                bgr = &dib[c.tamanho + indice * 4];
            }
            img.SetRGB(x, y, bgr[2], bgr[1], bgr[0]);
        }
    }
    return img;
}

wxBitmap QHZVLoadMappedBitmapFromRes(const std::vector<uint8_t>& recurso,
                                     const QHZV_SYSTEM_COLORMAP* mapa, int quantidade) {
    if (recurso.empty()) return wxBitmap();
    std::vector<uint8_t> copia = recurso;  // the resource itself stays as it is
    // The system colours are asked for again at each load, so a bitmap made earlier keeps the
    // colours of its own time.
    if (!MapeiaCoresDIB(copia, mapa, quantidade, CorSistema)) return wxBitmap();
    wxImage img = ImagemDeDIB(copia);
    return img.IsOk() ? wxBitmap(img) : wxBitmap();
}

wxBitmap QHZVLoadMappedBitmap(int idRecurso, const QHZV_SYSTEM_COLORMAP* mapa, int quantidade) {
    const RecursoBarraFerramentas* r = ProcuraRecursoBarra(idRecurso);
    return r ? QHZVLoadMappedBitmapFromRes(r->dib, mapa, quantidade) : wxBitmap();
}
