#pragma once
// The lookup grid: a grid window that shows a list of records in a dialog
// and tells the dialog (or a given receiver) which record the user picked.
// The record grids derive from it and give the list's size and cell texts.

#include <cstdint>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbtelas/kit/QHBrowserWnd.h"
#include "vbtelas/kit/QHFormParaGrid.h"

class CQHGridConsulta : public CQHBrowserWnd, public CQHBaseParaRotinas {
public:
    CQHGridConsulta(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                    const wxSize& tamanho = wxDefaultSize);
    ~CQHGridConsulta() override;

    void SetTipoSelecaoGrid(CQHSelecaoGrid tipo) { m_tipoSelecaoGrid = tipo; }
    CQHSelecaoGrid GetTipoSelecaoGrid() const { return m_tipoSelecaoGrid; }
    void SetFormParaGrid(CQHFormParaGrid* form) { m_formParaGrid = form; }
    CQHFormParaGrid* GetFormParaGrid() const { return m_formParaGrid; }
    void PermitirDblClk() { m_permiteDblClk = true; }
    void SetSelecionarAoDigitar(bool selecionar) { m_selecionarAoDigitar = selecionar; }

    // The index in the bound list of the current row; negative when none.
    long GetPosicaoRegistroSelecionado();
    // Shows the bound list again: rows cleared, the count taken anew.
    virtual bool AtualizaLinhas();
    // The number of records of the bound list.
    virtual int GetQuantidadeRegistros() const { return 0; }

    void OnLinhaSelecionada(long id) override;
    void OnLinhaSelecionada(long id, bool selecionada, const std::vector<uint32_t>* linhas) override;
    // The field index of a grid column.
    static int GetColIndex(int coluna) { return coluna + 1; }

protected:
    // Saves the column layout once; the most derived grid calls it from its
    // destructor, while its column descriptions still answer.
    void GuardaLayout();
    bool OnGridChar(uint32_t caractere) override;
    void OnDuploClique() override;
    // The receiver: the given one, else the parent dialog.
    CQHFormParaGrid* Receptor() const;

    CQHSelecaoGrid m_tipoSelecaoGrid = SelecaoUnica;

private:
    CQHFormParaGrid* m_formParaGrid = nullptr;
    bool m_permiteDblClk = false;
    bool m_selecionarAoDigitar = true;
    bool m_layoutGuardado = false;
};
