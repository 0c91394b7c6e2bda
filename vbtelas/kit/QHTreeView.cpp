/*
 * Gives a view a tree control and passes insertions on to CQHTreeHelper, with the view's text
 * index when that is switched on. Cria has to come first: without a tree, insertions return an
 * invalid item and SelectItem returns false. Items put in while the index is off cannot be found
 * by their text later.
 */
#include "vbtelas/kit/QHTreeView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQHTreeView, wxView);

CQHTreeView::~CQHTreeView() = default;

wxTreeCtrl* CQHTreeView::Cria(wxWindow* pai, wxWindowID id) {
    // The root is hidden, so several top-level items can stand side by side as if each were a
    // root.
    m_arvore = new wxTreeCtrl(pai, id, wxDefaultPosition, wxDefaultSize,
                              wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT |
                                  wxBORDER_SIMPLE);
    return m_arvore;
}

wxTreeItemId CQHTreeView::InsertItem(const std::string& texto, int imagem, int imagemSelecionada,
                                     const wxTreeItemId& pai, const wxTreeItemId& depoisDe) {
    if (!m_arvore) return {};
    return CQHTreeHelper::InsertItem(*m_arvore, Indice(), texto, imagem, imagemSelecionada, pai,
                                     depoisDe);
}

wxTreeItemId CQHTreeView::IncluiDatas(const std::string& raiz, int porDia, uint32_t dataInicial,
                                      uint32_t dataFinal, int comAnos) {
    if (!m_arvore) return {};
    return CQHTreeHelper::IncluiDatas(*m_arvore, Indice(), raiz, porDia, dataInicial, dataFinal,
                                      comAnos);
}

bool CQHTreeView::GetItem(const std::string& texto, wxTreeItemId& item) const {
    const auto achado = m_indice.find(texto);
    // On a miss item keeps whatever the caller had in it.
    if (achado == m_indice.end()) return false;
    item = achado->second;
    return true;
}

bool CQHTreeView::SelectItem(const std::string& texto) {
    wxTreeItemId item;
    if (!m_arvore || !GetItem(texto, item)) return false;
    m_arvore->EnsureVisible(item);
    m_arvore->SelectItem(item);
    return true;
}
