/*
 * Builds the receipts grid by handing its base class three column definitions and the receipts
 * logic; the grid's other behaviour comes from that base.
 */
#include "vbnotas/telas/VbNotasGridRecebimento.h"

namespace {
// title, alignment (0 left, 1 centre, 2 right), width, kind, decimals.
const std::vector<ColunaRegistro> kColunas = {
    {"E/P", 1, 40, 3, 4},
    {"Forma Pagamento", 0, 150, 3, 4},
    {"Valor", 2, 80, 2, 4},
};
}  // namespace

CVbNotasGridRecebimento::CVbNotasGridRecebimento(wxWindow* pai, wxWindowID id,
                                                 CRecebimentosNota& logica)
    : CVbNotasGridPagina(pai, id, CRecebimentosNota::kGridId, kColunas, logica) {}
