#pragma once
// The arithmetic the sale grids share: every row (header included) as high
// as a share of the window, and the columns as percentages of its width.

#include <vector>

struct AjusteGradeVenda {
    int alturaLinha = 0;
    std::vector<int> larguras;
};

// alturaDivisor: 8 for the instalments, 6 for the payment forms.
inline AjusteGradeVenda CalculaAjusteGradeVenda(int largura, int altura, int alturaDivisor,
                                                const std::vector<int>& percentuais) {
    AjusteGradeVenda a;
    a.alturaLinha = altura / alturaDivisor;
    for (int p : percentuais) a.larguras.push_back(largura * p / 100);
    return a;
}
