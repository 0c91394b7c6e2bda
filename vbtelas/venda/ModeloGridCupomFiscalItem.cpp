/*
 * Presents the sold items of a coupon as grid rows and works out cell texts and column widths.
 * Preenche filters the coupon into m_indice, a list of item positions, and the row lookups go
 * through IndiceItem, which turns a row into such a position. Texts are read from the coupon at
 * each call, so only the choice of rows is fixed until Preenche runs again. The filters, coupon
 * and connections must therefore be set before it.
 */
#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"

#include <algorithm>
#include <stdexcept>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

// Rows hold positions in the coupon, not item numbers. If items 1, 2 and 3 are sold and item 1 is
// filtered out as discounted, m_indice holds 1 and 2, and NumeroItem(0) gives 2. The old rows are
// dropped first, so without a coupon the grid ends up empty.
void ModeloGridCupomFiscalItem::Preenche() {
    m_indice.RemoveTodos();
    if (!m_cupom) return;
    for (int i = 0; i < m_cupom->GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& item = m_cupom->GetRefItem(i);
        if (item.GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) continue;
        if (!ListarItensComDesconto && item.GetVlrDescontoUnitario().int64 != 0) continue;
        if (!ListarServicos && item.GetTipoProdutoServico() == 'S') continue;
        m_indice.Adiciona(i);
    }
}

int ModeloGridCupomFiscalItem::IndiceItem(long linha) const {
    // Checked as a long before the cast to int, so a large row number cannot wrap into a valid
    // one.
    if (linha < 0 || linha >= m_indice.GetQuantidade())
        throw std::out_of_range("linha fora da grade de itens");
    const int indice = m_indice.GetRef(static_cast<int>(linha));
    // The coupon may have lost items since the grid was filled.
    if (!m_cupom || indice >= m_cupom->GetQuantidadeItem())
        throw std::out_of_range("item fora do cupom");
    return indice;
}

uint32_t ModeloGridCupomFiscalItem::NumeroItem(long linha) const {
    return m_cupom->GetRefItem(IndiceItem(linha)).GetNumeroItem();
}

std::string ModeloGridCupomFiscalItem::TextoCelula(long linha, int coluna) const {
    const CQHDadosCupomItem& item = m_cupom->GetRefItem(IndiceItem(linha));
    switch (coluna) {
        case ColunaNumero:
            return std::to_string(item.GetNumeroItem());
        case ColunaCodigo:
        case ColunaNome: {
            // Without a product key or connections, or when the read fails, the cell is blank
            // rather than an error, so the grid can still be drawn.
            if (item.GetPonteiroProdutoServicoChave() == 0 || !m_conexoes) return {};
            CQHDadosProdutoServico produto;
            if (m_conexoes->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto,
                                                   1) < 0) {
                return {};
            }
            return coluna == ColunaCodigo ? produto.GetCodigoProdutoServicoVelmo()
                                          : produto.GetNomeProdutoServico();
        }
        case ColunaQuantidade: {
            // Three decimals are the fallback. The conditions run from left to right, so the unit
            // is looked up only after its product was read, and any failure keeps the fallback.
            int casas = 3;
            CQHDadosProdutoServico produto;
            CQHDadosUnidadeMedida unidade;
            if (m_conexoes && item.GetPonteiroProdutoServicoChave() != 0 &&
                m_conexoes->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto,
                                                   1) >= 0 &&
                produto.GetPonteiroUnidadeMedida() != 0 &&
                m_conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) >= 0)
                casas = unidade.GetCasasDecimais();
            return FormataValorCasas(casas, item.GetQuantidade());
        }
        case ColunaValor:
            return FormataValorCasas(2, item.GetVlrUnitario());
        default:
            return {};
    }
}

ModeloGridCupomFiscalItem::Layout ModeloGridCupomFiscalItem::CalculaLayout(int largura,
                                                                           int altura) {
    // The shares add up to 100, but each width is rounded down: 333 pixels give 33, 59, 139, 46
    // and 53, which is 330, so a few pixels may stay unused.
    static constexpr int kPercentuais[kColunas] = {10, 18, 42, 14, 16};
    Layout l;
    l.alturaLinha = altura / 10;
    for (int c = 0; c < kColunas; ++c) l.larguras[c] = largura * kPercentuais[c] / 100;
    return l;
}

void ModeloGridCupomFiscalItem::GarantaLargura(int* larguras, int coluna, int doadora,
                                               int minimo) {
    const int falta = minimo - larguras[coluna];
    if (falta <= 0) return;
    // The donor gives only what it has above the minimum. With widths 40 and 100 and a minimum of
    // 60, the result is 60 and 80. With a donor of 70 only 10 can be taken, giving 60 and 60, and
    // the total grows by 10.
    const int tirado = std::min(falta, std::max(0, larguras[doadora] - minimo));
    larguras[coluna] = minimo;
    larguras[doadora] -= tirado;
}

void ModeloGridCupomFiscalItem::GarantaLargura(Layout& layout, int coluna, int minimo) {
    // The name column has the largest share, so it gives up the space. If it is itself the column
    // to widen, it has nothing to spare and simply gets the minimum.
    GarantaLargura(layout.larguras, coluna, ColunaNome, minimo);
}

// CY counts ten-thousandths, so 99999990 is 9999,999, the widest quantity to measure a column for.
std::string ModeloGridCupomFiscalItem::TextoQuantidadeMaxima() {
    // The till's and the documents' quantity fields hold four integer digits
    // and three decimals.
    return FormataValorCasas(3, CyDe(99999990));
}
