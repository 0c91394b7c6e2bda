#pragma once
// Reads a device-independent bitmap file (.bmp) with our own reader: the
// information header (40 bytes and its longer successors) or the core
// header (12 bytes), the colour table and uncompressed pixels of 1, 4, 8,
// 16, 24 or 32 bits. Every size the header states is checked against what
// the file holds: a file whose table or rows do not fit is refused, never
// read past. The picture is painted through wxImage.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/image.h>

class wxDC;

class CQHBitmapLoader {
public:
    struct CorRGB {
        uint8_t r = 0, g = 0, b = 0;
    };

    CQHBitmapLoader() = default;
    virtual ~CQHBitmapLoader() = default;

    // Frees what was held; true when the file was read whole and is valid.
    bool Load(const std::string& arquivo);
    // The same from the file's bytes (file header included).
    bool LoadBytes(const std::string& bytes);
    bool IsValid() const { return m_imagem.IsOk(); }
    int Width() const { return m_largura; }
    int Height() const { return m_altura; }
    // The colour table as read (empty for pictures without one).
    const std::vector<CorRGB>& GetPaleta() const { return m_paleta; }
    const wxImage& GetImage() const { return m_imagem; }

    // Copies the part of the picture from the source rectangle's left and
    // top to the destination's top-left corner, unscaled, cut to the
    // destination's size.
    void Draw(wxDC& dc, const wxRect& destino, const wxRect& origem) const;

private:
    void Limpa();

    wxImage m_imagem;
    std::vector<CorRGB> m_paleta;
    int m_largura = 0;
    int m_altura = 0;
};
