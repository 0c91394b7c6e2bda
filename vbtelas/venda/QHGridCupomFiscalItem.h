#pragma once
// The grid of the coupon's items ("GridCupomFiscalItem") in the item
// cancellation and item discount dialogs: a lookup grid over
// ModeloGridCupomFiscalItem, about ten rows high, columns 10/18/42/14/16 % of
// its width.

#include <string>

#include "vbtelas/kit/QHGridConsulta.h"
#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"

class CQHGridCupomFiscalItem : public CQHGridConsulta {
public:
    CQHGridCupomFiscalItem(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                           const wxSize& tamanho = wxDefaultSize);
    ~CQHGridCupomFiscalItem() override;

    // The rows' model; the owning dialog sets its coupon and filters.
    ModeloGridCupomFiscalItem& Modelo() { return m_modelo; }
    void SetModelo(ModeloGridCupomFiscalItem* modelo) { m_externo = modelo; }

    void OnInitialUpdate() override;
    void GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) override;
    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;
    int GetQuantidadeRegistros() const override;
    // Fills the rows from the coupon.
    void PreencheGrid();
    void AjustaLarguraColunas();

private:
    ModeloGridCupomFiscalItem& Rows() { return m_externo ? *m_externo : m_modelo; }
    const ModeloGridCupomFiscalItem& Rows() const { return m_externo ? *m_externo : m_modelo; }

    ModeloGridCupomFiscalItem m_modelo;
    // The dialog's own model when it keeps one (its filters and rows).
    ModeloGridCupomFiscalItem* m_externo = nullptr;
};
