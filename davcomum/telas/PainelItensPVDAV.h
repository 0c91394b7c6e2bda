#pragma once
// The panel that holds the entry form's item grid: the grid finds its owner
// as an IQHDAVBase among its parents, and the form view is not a window, so
// this panel hears the selected item and hands it to the form.

#include <wx/panel.h>

#include <functional>

#include "vbtelas/venda/IQHDAVBase.h"

class CQHGridPVDAVItem;

class CPainelItensPVDAV : public wxPanel, public IQHDAVBase {
public:
    using Selecao = std::function<void(CQHDadosPVDAVItem*)>;

    CPainelItensPVDAV(wxWindow* pai, Selecao selecao);

    void SetGrade(CQHGridPVDAVItem* grade) { m_grade = grade; }
    void OnItemSelecionado(CQHDadosPVDAVItem* item) override {
        if (m_selecao) m_selecao(item);
    }

private:
    Selecao m_selecao;
    CQHGridPVDAVItem* m_grade = nullptr;  // a child window
};
