#pragma once
// The bitmap cell: one picture out of a strip of equally wide pictures,
// chosen by the cell's value (-1 blank). White in the strip takes the
// window colour.

#include <wx/bitmap.h>
#include <wx/grid.h>
#include <wx/image.h>

class CQHBitmapCell : public wxGridCellRenderer {
public:
    explicit CQHBitmapCell(int quantidade = 1) : m_quantidade(quantidade > 0 ? quantidade : 1) {}

    // Loads the strip; white (0xFFFFFF) becomes the window colour.
    void CarregaBitmap(const wxImage& tira);
    int GetLarguraImagem() const { return m_largura; }
    int GetAlturaImagem() const { return m_altura; }
    // Where image `indice` starts in the strip; -1 for a blank cell.
    int OrigemImagem(long indice) const { return indice == -1 ? -1 : indice * m_largura; }

    void Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, const wxRect& retangulo,
              int linha, int coluna, bool selecionada) override;
    wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override {
        return wxSize(m_largura + 2, m_altura + 4);
    }
    wxGridCellRenderer* Clone() const override;

private:
    int m_largura = 0;
    int m_altura = 0;
    wxBitmap m_bitmap;
    int m_quantidade;
};
