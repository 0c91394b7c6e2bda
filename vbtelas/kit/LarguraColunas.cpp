#include "vbtelas/kit/LarguraColunas.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/grid.h>

namespace {

// The attribute a cell is drawn with, as the grid merges it (protected in
// wxGrid: reached through a derived name).
struct AtributoGrade : wxGrid {
    using Leitura = wxGridCellAttrPtr (wxGrid::*)(int, int) const;
    static constexpr Leitura kLeitura = &AtributoGrade::GetCellAttrPtr;
};

// The rows a screen shows at once.
constexpr int kLinhasMedidas = 60;

}  // namespace

int LarguraCelula(wxGrid& grade, int linha, int coluna) {
    const wxGridCellAttrPtr atributo = (grade.*AtributoGrade::kLeitura)(linha, coluna);
    const wxGridCellRendererPtr desenho = atributo->GetRendererPtr(&grade, linha, coluna);
    wxClientDC dc(grade.GetGridWindow());
    dc.SetFont(atributo->GetFont());
    return desenho->GetBestSize(grade, *atributo, dc, linha, coluna).x;
}

void AlargaColunasAoConteudo(wxGrid& grade) {
    const int linhas = std::min(grade.GetNumberRows(), kLinhasMedidas);
    if (linhas <= 0) return;
    grade.BeginBatch();
    for (int c = 0; c < grade.GetNumberCols(); ++c) {
        if (!grade.IsColShown(c)) continue;
        int largura = grade.GetColSize(c);
        for (int l = 0; l < linhas; ++l) {
            if (grade.GetRowSize(l) <= 0 || grade.GetCellValue(l, c).empty()) continue;
            largura = std::max(largura, LarguraCelula(grade, l, c) + 2 * kMargemCelulaGrade + 2);
        }
        if (largura > grade.GetColSize(c)) grade.SetColSize(c, largura);
    }
    grade.EndBatch();
}
