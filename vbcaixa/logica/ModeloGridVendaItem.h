#pragma once
// ModeloGridVendaItem: the lines of the sale screen's item grid without a
// window. Each row is one entry of the coupon's mirror (items, then the
// discounts, surcharges and cancellations in the order they happened); a
// presenter per kind writes the cells of its row from the coupon and the
// product it names. Also the grid's column table and its layout for a
// window size. The coupon and the connections are borrowed.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosCupom.h"

class CQHBufferDados;

class ModeloGridVendaItem {
public:
    static constexpr int kColunas = 7;

    struct Coluna {
        const char* titulo;
        int alinhamento;  // 0 left, 1 centre, 2 right
        int largura;
        uint8_t tipo;
        uint32_t ultimo;
    };
    static const Coluna& GetColuna(int indice);

    // The kind text of a mirror entry ("Desconto Item", ...); empty for an
    // item or an unknown kind.
    static std::string GetTextoTipoMovimentacao(uint8_t tipo);

    void SetCupom(const CQHDadosCupom* cupom) { m_cupom = cupom; }
    const CQHDadosCupom* GetCupom() const { return m_cupom; }
    void SetConexoes(CQHBufferDados* conexoes) { m_conexoes = conexoes; }

    int GetQuantidadeLinhas() const;

    // The seven cell texts of a row (0-based record index) while the grid
    // shows linhasGrade rows. A grid whose row count differs from the
    // coupon's mirror is between two loads: every cell is empty. A row or
    // item index outside its list throws CInvalidArgException.
    struct Linha {
        std::string celula[kColunas];
    };
    Linha Apresenta(long registro, int linhasGrade) const;
    // Whether one of the first `linhas` rows shows the coupon's own discount
    // or surcharge: its texts are the coupon's totals, which every later
    // entry changes.
    bool TemLinhaTotalCupom(int linhas) const;

    // Font sizes and column widths for a grid window of that size: n is the
    // height over 20; cells max(9, n / 1.6), header max(9, n / 1.6 - 2);
    // widths 5/13/40/10/5/12/12 % of the width, truncated.
    struct Leiaute {
        int n = 0;
        double fonteCelula = 0;
        double fonteCabecalho = 0;
        int larguras[kColunas] = {};
    };
    static Leiaute CalculaLeiaute(int largura, int altura);
    // A column at least minimo pixels wide (the quantity: the largest one
    // the sale screen's field takes, in the cell font; the code: a 13-digit
    // bar code), the difference taken from the name column while it keeps a
    // width.
    static constexpr int kColunaCodigo = 1;
    static constexpr int kColunaNome = 2;
    static constexpr int kColunaQuantidade = 3;
    static void GarantaLargura(Leiaute& leiaute, int coluna, int minimo);
    // "9.999,999": the widest quantity the field allows.
    static std::string TextoQuantidadeMaxima();
    // "0000000000000": as wide as a bar code the column shows.
    static std::string TextoCodigoMaximo() { return std::string(13, '0'); }

private:
    void ApresentarItem(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarDescontoItem(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarAcrescimoItem(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarCancelamentoItem(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarDescontoCupom(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarAcrescimoCupom(const CQHDadosCupomEspelho& espelho, Linha& l) const;
    void ApresentarCancelamentoCupom(const CQHDadosCupomEspelho& espelho, Linha& l) const;

    // The item a mirror entry names (its 1-based item index).
    const CQHDadosCupomItem& Item(const CQHDadosCupomEspelho& espelho) const;
    // The product's unit-value decimals (2 when it cannot be read).
    int CasasProduto(const CQHDadosCupomItem& item) const;
    // "Desconto Item 001".
    static std::string TextoComIndice(const CQHDadosCupomEspelho& espelho);

    const CQHDadosCupom* m_cupom = nullptr;
    CQHBufferDados* m_conexoes = nullptr;
};
