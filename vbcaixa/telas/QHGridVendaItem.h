#pragma once
// CQHGridVendaItem: the item grid of the sale screen (control 1001). A
// read-only browse grid over the mirror of the coupon in progress: it keeps
// no data of its own, every cell is drawn from the coupon through
// ModeloGridVendaItem; even rows are light grey, fonts and column widths
// follow the window's size. The coupon is borrowed from the engine.

#include <vector>

#include "vbcaixa/logica/ModeloGridVendaItem.h"
#include "vbtelas/kit/QHGridConsulta.h"

class CQHGridVendaItem : public CQHGridConsulta {
public:
    CQHGridVendaItem(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                     const wxSize& tamanho = wxDefaultSize);
    ~CQHGridVendaItem() override;

    // The coupon in progress (the document's engine's); null shows nothing.
    void SetCupom(const CQHDadosCupom* cupom) { m_modelo.SetCupom(cupom); }

    void OnInitialUpdate() override;
    void GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) override;
    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;
    int GetQuantidadeRegistros() const override { return m_modelo.GetQuantidadeLinhas(); }
    void OnLinhaSelecionada(long) override {}
    void OnLinhaSelecionada(long, bool, const std::vector<uint32_t>*) override {}

    // Empties the grid.
    void Limpar();
    // Empties it and shows the coupon's lines again.
    bool OnCarregarArray();
    // The row count follows the coupon's mirror; the newest line in view.
    // Rows only appended (a sale) are drawn alone; any other change redraws
    // the whole grid.
    bool AdicionaLinha();
    // Fonts, header height and column widths from the window's size.
    void AtualizaLeiaute();
    // While rows are appended, wx's own redraw of the whole grid is left
    // out: the rows appended are refreshed alone.
    void Refresh(bool apagar = true, const wxRect* area = nullptr) override;

    double GetTamanhoFonte() const { return m_fonteCelula; }
    double GetTamanhoFonteCabecalho() const { return m_fonteCabecalho; }

protected:
    long OnInicializa() override { return 0; }

private:
    // The texts of a row. While the grid window paints, a row is worked out
    // once for all its cells (wx asks for each cell, some more than once);
    // outside a paint it is worked out afresh at each ask.
    const ModeloGridVendaItem::Linha& LinhaApresentada(int linha);

    ModeloGridVendaItem m_modelo;
    double m_fonteCelula = 0;
    double m_fonteCabecalho = 0;
    // The window size the layout was worked out for.
    wxSize m_tamanhoLeiaute;
    // The row worked out last in the paint numbered m_pinturaLinha.
    ModeloGridVendaItem::Linha m_linha;
    int m_linhaApresentada = -1;
    unsigned m_pinturaLinha = 0;
    unsigned m_pinturas = 0;
    // Rows are being appended and the window kept its size.
    bool m_acrescentando = false;
};
