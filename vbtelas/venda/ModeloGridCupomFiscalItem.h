#pragma once
// The rows of the coupon items grid, without a window: which items of the
// coupon in progress are listed (active ones only; optionally without those
// that already carry a unit discount and without services), the item each
// row stands for, the text of each cell and the column layout. The item
// cancellation and item discount dialogs share it.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBufferDados;

class ModeloGridCupomFiscalItem {
public:
    // Columns, in the grid's order.
    // The quantity stands beside the unit value: a line is known by both.
    enum Coluna : int {
        ColunaNumero = 0,
        ColunaCodigo = 1,
        ColunaNome = 2,
        ColunaQuantidade = 3,
        ColunaValor = 4
    };
    static constexpr int kColunas = 5;

    // Both borrowed; the coupon is the engine's coupon in progress.
    void SetCupom(CQHDadosCupom* cupom) { m_cupom = cupom; }
    CQHDadosCupom* GetCupom() const { return m_cupom; }
    void SetConexoes(CQHBufferDados* conexoes) { m_conexoes = conexoes; }

    // False leaves out items that already carry a unit discount.
    bool ListarItensComDesconto = true;
    // False leaves out service items (kind 'S').
    bool ListarServicos = true;

    // Builds the row index anew from the coupon, in the coupon's order.
    void Preenche();
    int GetQuantidadeLinhas() const { return m_indice.GetQuantidade(); }
    // The index in the coupon's item list of a row (0-based); a row outside
    // the list throws std::out_of_range.
    int IndiceItem(long linha) const;
    // The item number of a row; throws as IndiceItem.
    uint32_t NumeroItem(long linha) const;
    // The text of a data cell; the product's code and name are read through
    // the connections (empty when the item has no product key or the read
    // fails); the quantity with its unit's decimals (3 when the unit cannot
    // be read). Throws as IndiceItem.
    std::string TextoCelula(long linha, int coluna) const;

    // Row height and column widths from the grid window's size: a tenth of
    // its height, and 10/18/42/14/16 % of its width, truncated.
    struct Layout {
        int alturaLinha = 0;
        int larguras[kColunas] = {};
    };
    static Layout CalculaLayout(int largura, int altura);
    // Widens a column to at least minimo pixels, taking the room from the
    // name column while that keeps minimo itself: a cell too narrow for its
    // amount draws "#".
    static void GarantaLargura(Layout& layout, int coluna, int minimo);
    // Widens larguras[coluna] to at least minimo, the room taken from
    // larguras[doadora] while that keeps minimo itself.
    static void GarantaLargura(int* larguras, int coluna, int doadora, int minimo);
    // The widest quantity an item carries (9.999,999), as its cell shows it.
    static std::string TextoQuantidadeMaxima();

private:
    CQHDadosCupom* m_cupom = nullptr;
    CQHBufferDados* m_conexoes = nullptr;
    T_Lista<int> m_indice;
};
