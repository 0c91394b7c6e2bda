/*
 * Stores the form's selection callback and keeps the grid as large as the panel once one is set.
 */
#include "davcomum/telas/PainelItensPVDAV.h"

#include "vbtelas/venda/QHGridPVDAVItem.h"

CPainelItensPVDAV::CPainelItensPVDAV(wxWindow* pai, Selecao selecao)
    : wxPanel(pai, wxID_ANY), m_selecao(std::move(selecao)) {
    // The grid fills the panel.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        if (m_grade) m_grade->SetSize(GetClientSize());
        e.Skip();
    });
}
