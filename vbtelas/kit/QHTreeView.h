#pragma once
// A view of the program frames that shows a tree (lines, buttons, lines at
// the root, a border), with an optional index from item text to item so
// that a screen can find and select an item by its text.

#include <cstdint>
#include <string>

#include <wx/docview.h>
#include <wx/treectrl.h>

#include "vbtelas/kit/QHTreeHelper.h"

class CQHTreeView : public wxView {
public:
    CQHTreeView() = default;
    ~CQHTreeView() override;

    // Makes the tree window in the given parent (the view's frame).
    wxTreeCtrl* Cria(wxWindow* pai, wxWindowID id = wxID_ANY);
    wxTreeCtrl* GetTreeCtrl() const { return m_arvore; }

    // An invalid parent puts the item at the top level.
    wxTreeItemId InsertItem(const std::string& texto, int imagem, int imagemSelecionada,
                            const wxTreeItemId& pai = wxTreeItemId(),
                            const wxTreeItemId& depoisDe = wxTreeItemId());
    wxTreeItemId IncluiDatas(const std::string& raiz, int porDia, uint32_t dataInicial,
                             uint32_t dataFinal, int comAnos);
    bool GetItem(const std::string& texto, wxTreeItemId& item) const;
    // Scrolls the indexed item into view and selects it; false when unknown.
    bool SelectItem(const std::string& texto);
    void SetUtilizaMecanismoBusca(int usa) { m_usaIndice = usa; }

    void OnDraw(wxDC*) override {}

private:
    IndiceArvore* Indice() { return m_usaIndice ? &m_indice : nullptr; }

    wxTreeCtrl* m_arvore = nullptr;  // a child of its parent window
    IndiceArvore m_indice;
    int m_usaIndice = 0;

    wxDECLARE_DYNAMIC_CLASS(CQHTreeView);
};
