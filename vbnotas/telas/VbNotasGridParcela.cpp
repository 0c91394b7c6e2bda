#include "vbnotas/telas/VbNotasGridParcela.h"

namespace {
// title, alignment (0 left, 1 centre, 2 right), width, kind, decimals.
const std::vector<ColunaRegistro> kColunas = {
    {"Vencimento", 1, 90, 4, 4},
    {"Valor", 2, 150, 6, 4},
};
}  // namespace

CVbNotasGridParcela::CVbNotasGridParcela(wxWindow* pai, wxWindowID id, CFaturamentoNota& logica)
    : CVbNotasGridPagina(pai, id, CFaturamentoNota::kGridId, kColunas, logica) {}
