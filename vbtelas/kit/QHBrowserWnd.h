#pragma once
// A grid window of a dialog: a wxGrid over a virtual table, with the grid
// layer (CQHGrid) driving it through its grid core. wx's clicks, drags,
// label clicks and keys become the layer's press, drag, release and key
// notices; the selection drawn is the layer's, not wxGrid's own. Tab and
// Enter are left to the dialog. Derived grids give cell texts through
// OnLoadCellStyle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/timer.h>

#include "vbtelas/kit/QHEstiloCelula.h"
#include "vbtelas/kit/QHGrid.h"

// The grid kit's global start-up. wxGrid needs none: there are no control
// classes to register again and no kit status texts to translate.
void InicializaGrid();

class CQHBrowserWnd : public wxGrid, public CQHGrid {
public:
    CQHBrowserWnd(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                  const wxSize& tamanho = wxDefaultSize);
    ~CQHBrowserWnd() override;

    // The first show: layout, settings, enabled look.
    virtual void OnInitialUpdate();
    // The record number of a row (0-based); -1 when the row shows none.
    long GetIDLinha(unsigned long linha) override;
    // The derived grid's cell: true when it supplied the cell.
    virtual bool OnLoadCellStyle(int /*linha*/, int /*coluna*/, CQHEstiloCelula& /*estilo*/) {
        return false;
    }
    // The row count, changed through the table's messages.
    void DefineNumeroLinhas(int quantas);
    int GetNumeroLinhas() const;
    // The text of a cell (grid numbering), as the derived grid gives it.
    std::string TextoCelula(int linha, int coluna);
    // Copies the visible cells of the selected rows to the clipboard.
    bool Copia();
    // A view's grid: a completed click goes nowhere (selection comes from
    // the press, drag and release notices).
    void SetEhVisao(bool visao) { m_ehVisao = visao; }
    bool Enable(bool habilitar = true) override;

    // Adds the "&Configurar Lista" pop-up to the main window's menu bar;
    // false when there is no menu bar or no sub-menu at that index.
    bool CriaMenuConfiguracao(int subMenu, uint32_t primeiroId, const char* titulo = nullptr,
                              int posicao = -1, uint32_t idExibirTudo = 0);

    // Whether the layer draws the row as selected.
    bool LinhaDesenhadaSelecionada(int linha) const;

protected:
    // A character for the type-ahead; true when handled.
    virtual bool OnGridChar(uint32_t caractere) { return QHGridOnGridChar(caractere); }
    // A double click on the data area.
    virtual void OnDuploClique() {}

private:
    class Nucleo;
    class Tabela;
    friend class Nucleo;
    friend class Tabela;

    int LinhaDeY(int y) const;
    int ColunaDeX(int x) const;
    void OnMouse(wxMouseEvent& evento);
    void OnTecla(wxKeyEvent& evento);
    void OnCaractere(wxKeyEvent& evento);
    void OnRotulo(wxGridEvent& evento);
    void OnMoverColuna(wxGridEvent& evento);
    void OnTimer(wxTimerEvent& evento);
    void OnAtualizaItemLista(wxUpdateUIEvent& evento);
    void OnItemLista(wxCommandEvent& evento);
    void AplicaRegrasColunas();

    std::unique_ptr<Nucleo> m_nucleo;
    Tabela* m_tabela = nullptr;  // owned by wxGrid
    std::vector<FaixaGrade> m_faixas;
    wxTimer m_timer;
    bool m_ehVisao = false;
    int m_linhaPressionada = -1;
    int m_colunaPressionada = -1;
    int m_linhaArrasto = -1;
    // The configuration menu's frame and command range, while bound.
    wxWindow* m_quadroMenu = nullptr;
    uint32_t m_primeiroIdMenu = 0;
    uint32_t m_idExibirTudo = 0;
};
