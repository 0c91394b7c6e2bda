#pragma once
// The grids' text cell: draws a line of text where the grid's own string
// cell puts it, with its measure kept (CQHMedidasTexto) instead of taken
// three times a paint. Texts of several lines, cells that ellipsize and a
// text that spills over into the next cells are drawn by the grid's own
// string cell. A cell's image is kept (CQHImagensCelulas).

#include <optional>
#include <string>

#include <wx/grid.h>

class CQHCelulaTexto : public wxGridCellStringRenderer {
public:
    // Where a line of the given extent goes in the text's rectangle (the
    // cell less its border), by the attribute's alignments; none for an
    // alignment this cell leaves to the grid's own.
    static std::optional<wxPoint> Posicao(const wxRect& retangulo, const wxSize& texto,
                                          int horizontal, int vertical);

    // dc.DrawText(texto, ponto) for a line whose extent is known: a drawing
    // surface of the graphics kind measures every text it draws otherwise.
    static void EscreveLinha(wxDC& dc, const wxString& texto, const wxPoint& ponto,
                             const wxSize& extensao);

    // The text colours SetTextColoursAndFont gives a cell, worked out as it
    // does without setting them on a surface: a cell shown from its kept
    // image sets nothing (each colour or font set on a graphics surface makes
    // its font again, three times a cell of every paint).
    static void CoresTexto(const wxGrid& grade, const wxGridCellAttr& atributo, bool selecionada,
                           wxColour& frente, wxColour& fundo);
    // What a cell's pixels depend on beyond its text, size and font; empty
    // for a cell whose image would not show as drawn (a background that lets
    // what is under it through).
    static std::wstring Aparencia(const wxGrid& grade, const wxGridCellAttr& atributo,
                                  bool selecionada);
    // dc.SetFont(fonte), left out when dc has that font already.
    static void FixaFonte(wxDC& dc, const wxFont& fonte);

    void Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, const wxRect& retangulo, int linha,
              int coluna, bool selecionada) override;
    wxGridCellRenderer* Clone() const override { return new CQHCelulaTexto; }
};
