#pragma once
// Fills a tree with a period's dates under years, months and days ("2015",
// "03/15", "28/02/15"), for the screens that file documents by date.
// MontaDatas builds the hierarchy without a window; IncluiDatas puts it in
// a wxTreeCtrl. Dates are yyyymmdd (the full year) or yymmdd (the century
// from the sliding two-digit-year window); days are walked by the calendar.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <wx/treectrl.h>

// An item of the hierarchy: its text and its parent's index (-1 for the root).
struct NoArvoreDatas {
    std::string texto;
    int pai;
};

// Text-to-item index of a tree (a text seen twice keeps the later item).
using IndiceArvore = std::map<std::string, wxTreeItemId>;

class CQHTreeHelper {
public:
    // The root first, then every item after its parent, in insertion order.
    // A last date before the first, or a date that cannot be read, gives the
    // root alone.
    static std::vector<NoArvoreDatas> MontaDatas(const std::string& raiz, bool porDia,
                                                 uint32_t dataInicial, uint32_t dataFinal,
                                                 bool comAnos);
    // Appends the items last under their parents (the root at the top
    // level), with image 0, indexed when an index is given; the root item.
    static wxTreeItemId IncluiDatas(wxTreeCtrl& arvore, IndiceArvore* indice,
                                    const std::string& raiz, int porDia, uint32_t dataInicial,
                                    uint32_t dataFinal, int comAnos);
    static wxTreeItemId InsertItem(wxTreeCtrl& arvore, IndiceArvore* indice,
                                   const std::string& texto, int imagem, int imagemSelecionada,
                                   const wxTreeItemId& pai, const wxTreeItemId& depoisDe);
    // The hidden root under which the top-level items go (made on demand;
    // the tree has wxTR_HIDE_ROOT).
    static wxTreeItemId Raiz(wxTreeCtrl& arvore);
};
