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
    bool AdicionaLinha();
    // Fonts, header height and column widths from the window's size.
    void AtualizaLeiaute();

    double GetTamanhoFonte() const { return m_fonteCelula; }
    double GetTamanhoFonteCabecalho() const { return m_fonteCabecalho; }

protected:
    long OnInicializa() override { return 0; }

private:
    ModeloGridVendaItem m_modelo;
    double m_fonteCelula = 0;
    double m_fonteCabecalho = 0;
};
