#pragma once
// The value cell: a number drawn right-aligned on its decimal comma (the
// commas of a column line up), with the column's decimals and a row of "#"
// when it does not fit. The placement is arithmetic over a text-measure
// callback (Calcula, tested without a display); the wx renderer draws it.

#include <functional>
#include <string>

#include <wx/grid.h>

class CQHCelulaValor : public wxGridCellStringRenderer {
public:
    using MedeTexto = std::function<int(const std::string&)>;

    // What to draw: either a row of "#" or the integer and decimal parts.
    struct Desenho {
        bool cerquilhas = false;
        std::string inteira;
        std::string decimal;
        int x = 0;
    };

    explicit CQHCelulaValor(int casas = 4) : m_casas(casas) {}

    int GetQtdCasasDecimais() const { return m_casas; }
    static int LarguraReservada(int casas, const MedeTexto& mede);
    // alinhamento 0 left, 1 centre, 2 right; the rectangle's left and width.
    static Desenho Calcula(const std::string& valor, int casas, int esquerda, int largura,
                           int alinhamento, const MedeTexto& mede);
    static int LarguraNecessaria(const std::string& valor, int casas, const MedeTexto& mede);

    void Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, const wxRect& retangulo,
              int linha, int coluna, bool selecionada) override;
    wxSize GetBestSize(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, int linha,
                       int coluna) override;
    wxGridCellRenderer* Clone() const override { return new CQHCelulaValor(m_casas); }

private:
    int m_casas;
};
