/*
 * Defines the thirteen columns of the coupon items grid; a column's place is the index passed to
 * CItensNota::Texto, so Quantidade is 3.
 */
#include "vbnotas/telas/VbNotasGridItem.h"

namespace {
// title, alignment (0 left, 1 centre, 2 right), width, kind, decimals.
const std::vector<ColunaRegistro> kColunas = {
    {"P/S", 1, 40, 3, 4},
    {"Código", 0, 150, 3, 4},
    {"Nome", 0, 250, 3, 4},
    {"Quantidade", 2, 90, 6, 4},
    {"UM", 1, 40, 3, 4},
    {"Vlr. Unitário", 2, 90, 6, 2},
    {"Desc. Unitário", 2, 90, 6, 2},
    {"Vlr. Total", 2, 110, 6, 2},  // "18.998.100,00" whole
    {"ST", 1, 40, 3, 4},
    {"Alíquota", 2, 60, 6, 2},
    {"Cód.Velmo", 0, 150, 3, 4},
    {"Cód.Tab.Preço", 0, 80, 3, 4},
    {"Situação", 1, 90, 3, 4},
};
}  // namespace

// The base keeps a reference to logica, which must therefore outlive the grid.
CVbNotasGridItem::CVbNotasGridItem(wxWindow* pai, wxWindowID id, CItensNota& logica)
    : CVbNotasGridPagina(pai, id, CItensNota::kGridId, kColunas, logica) {}
