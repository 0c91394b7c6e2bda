#pragma once
// Bitmaps whose classic greys follow the present system colours: a
// device-independent bitmap (a BITMAPINFOHEADER, its colour table and its
// pixels, as the resource holds it) is copied and its palette (4 and 8 bits)
// or pixels (24 bits) that match a mapping are replaced. The mapping works
// on the bytes without any window; the wx part makes the bitmap.

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/bitmap.h>

struct QHZV_SYSTEM_COLORMAP {
    int32_t corSistema;      // system colour index (COLOR_BTNFACE...)
    uint32_t corSubstituir;  // COLORREF 0x00BBGGRR in the resource
};

inline constexpr int32_t COLOR_BTNFACE = 15;
inline constexpr int32_t COLOR_BTNSHADOW = 16;
inline constexpr int32_t COLOR_BTNTEXT = 18;
inline constexpr int32_t COLOR_BTNHIGHLIGHT = 20;

// The tool bar's four mappings: black, dark grey, light grey, white.
extern const QHZV_SYSTEM_COLORMAP kMapaBarraFerramentas[4];

// The present COLORREF of a system colour index.
uint32_t CorSistema(int32_t indice);

// Maps the DIB in place; false for a bit count other than 4, 8 or 24 or a
// buffer too short for what its header says.
bool MapeiaCoresDIB(std::vector<uint8_t>& dib, const QHZV_SYSTEM_COLORMAP* mapa, int quantidade,
                    const std::function<uint32_t(int32_t)>& corSistema);
// The DIB (4, 8 or 24 bits, bottom-up) as an image; invalid otherwise.
wxImage ImagemDeDIB(const std::vector<uint8_t>& dib);

// The resource copied, mapped with the present colours and made a bitmap;
// an invalid bitmap on failure.
wxBitmap QHZVLoadMappedBitmapFromRes(const std::vector<uint8_t>& dib,
                                     const QHZV_SYSTEM_COLORMAP* mapa, int quantidade);
// The same for a bitmap of the kit's resource table.
wxBitmap QHZVLoadMappedBitmap(int idRecurso, const QHZV_SYSTEM_COLORMAP* mapa, int quantidade);
