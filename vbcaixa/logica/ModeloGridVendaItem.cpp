/*
 * Turns the coupon's mirror into cell texts for a grid that keeps no texts itself. Apresenta
 * compares the grid's row count with the mirror, fetches the entry and hands it to one presenter
 * by kind; a Linha starts with seven empty strings, so a presenter writes only the cells its kind
 * shows. Item entries lead through Item to the coupon's item and from there, by key, to the
 * product and unit records, which are read again on each call. Without connections the texts still
 * come out, with two decimals for unit values.
 */
#include "vbcaixa/logica/ModeloGridVendaItem.h"

#include <algorithm>
#include <cstdio>

#include "vbcaixa/logica/LogicaTelaVenda.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"

namespace {
// The position in this table is the cell index the presenters write to, and kColunaCodigo,
// kColunaNome and kColunaQuantidade point into it: moving a column means changing all of them.
constexpr ModeloGridVendaItem::Coluna kTabela[ModeloGridVendaItem::kColunas] = {
    {"Nr", 2, 40, 1, 4},      {"Código", 0, 100, 3, 4}, {"Nome", 0, 250, 3, 4},
    {"Quant.", 2, 90, 6, 4},  {"UM", 1, 40, 3, 4},      {"Vlr. Unit.", 2, 90, 6, 4},
    {"Total", 2, 90, 6, 2},
};
// Same order as kTabela. The shares add up to 97, so about 3 % of the width stays free.
constexpr int kPercentuais[ModeloGridVendaItem::kColunas] = {5, 13, 40, 10, 5, 12, 12};

// CY counts ten-thousandths in int64, so the sign is turned without rounding: 15000 (1,50) becomes
// -15000.
CY Negativo(CY v) { return CyDe(-v.int64); }
CY Soma(CY a, CY b) { return CyDe(a.int64 + b.int64); }
}  // namespace

const ModeloGridVendaItem::Coluna& ModeloGridVendaItem::GetColuna(int indice) {
    if (indice < 0 || indice >= kColunas)
        throw CInvalidArgException("column " + std::to_string(indice) + " outside the grid");
    return kTabela[indice];
}

// The case numbers are those of the switch in Apresenta. Kind 1 has no text here because its name
// cell holds the product's name.
std::string ModeloGridVendaItem::GetTextoTipoMovimentacao(uint8_t tipo) {
    switch (tipo) {
        case 2: return "Desconto Item";
        case 3: return "Desconto Cupom Fiscal";
        case 4: return "Acréscimo Item";
        case 5: return "Acrescimo Cupom Fiscal";
        case 6: return "Cancelamento Item";
        case 7: return "Cancelamento Cupom Fiscal";
        default: return {};
    }
}

int ModeloGridVendaItem::GetQuantidadeLinhas() const {
    return m_cupom ? m_cupom->GetQuantidadeItemEspelho() : 0;
}

ModeloGridVendaItem::Linha ModeloGridVendaItem::Apresenta(long registro, int linhasGrade) const {
    Linha l;
    // This comes before the range check, so a grid in mid-load gets blanks even for a row the
    // mirror lacks, not an exception.
    if (!m_cupom || linhasGrade != m_cupom->GetQuantidadeItemEspelho()) return l;
    // Guards the cast to int below. A row past the end of the mirror but within int is left to
    // GetRefItemEspelho, which throws.
    if (registro < 0 || registro > INT32_MAX)
        throw CInvalidArgException("grid row " + std::to_string(registro) + " outside the mirror");
    const CQHDadosCupomEspelho& espelho = m_cupom->GetRefItemEspelho(static_cast<int>(registro));
    switch (espelho.GetTipoMovimentacao()) {
        case 1: ApresentarItem(espelho, l); break;
        case 2: ApresentarDescontoItem(espelho, l); break;
        case 3: ApresentarDescontoCupom(espelho, l); break;
        case 4: ApresentarAcrescimoItem(espelho, l); break;
        case 5: ApresentarAcrescimoCupom(espelho, l); break;
        case 6: ApresentarCancelamentoItem(espelho, l); break;
        case 7: ApresentarCancelamentoCupom(espelho, l); break;
        default: break;
    }
    return l;
}

bool ModeloGridVendaItem::TemLinhaTotalCupom(int linhas) const {
    if (!m_cupom) return false;
    // The grid may count more rows than the mirror has; asked for 9 rows with 2 entries, the loop
    // stops after 2.
    linhas = std::min(linhas, m_cupom->GetQuantidadeItemEspelho());
    for (int i = 0; i < linhas; ++i) {
        const uint8_t tipo = m_cupom->GetRefItemEspelho(i).GetTipoMovimentacao();
        if (tipo == 3 || tipo == 5) return true;
    }
    return false;
}

const CQHDadosCupomItem& ModeloGridVendaItem::Item(const CQHDadosCupomEspelho& espelho) const {
    // Item index 1 is position 0. Index 0 would ask for position -1, so an entry that may name no
    // item has to be tested before the call.
    return m_cupom->GetRefItem(static_cast<int>(espelho.GetIndiceItem()) - 1);
}

int ModeloGridVendaItem::CasasProduto(const CQHDadosCupomItem& item) const {
    CQHDadosProdutoServico produto;
    // The order matters: connections and key are tested before the read that uses them.
    if (!m_conexoes || item.GetPonteiroProdutoServicoChave() == 0 ||
        m_conexoes->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1) < 0)
        return 2;
    return produto.GetCasasDecimaisValorUnitario();
}

std::string ModeloGridVendaItem::TextoComIndice(const CQHDadosCupomEspelho& espelho) {
    char indice[16];
    // Three digits are a minimum: 1 gives " 001" and 1000 gives " 1000". The largest 32-bit index
    // takes 12 bytes with blank and terminator, so 16 are enough.
    std::snprintf(indice, sizeof indice, " %03u", espelho.GetIndiceItem());
    return GetTextoTipoMovimentacao(espelho.GetTipoMovimentacao()) + indice;
}

void ModeloGridVendaItem::ApresentarItem(const CQHDadosCupomEspelho& espelho, Linha& l) const {
    const CQHDadosCupomItem& item = Item(espelho);
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    // Tells a product that really has 0 decimals from one that was not read, which gets 2.
    bool lido = false;
    if (m_conexoes && item.GetPonteiroProdutoServicoChave() != 0 &&
        m_conexoes->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1) >= 0) {
        lido = true;
        // A failed read puts an empty unit back, so that nothing half filled reaches the quantity
        // and unit cells.
        if (produto.GetPonteiroUnidadeMedida() != 0 &&
            m_conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0)
            unidade = CQHDadosUnidadeMedida();
    }
    l.celula[0] = std::to_string(item.GetNumeroItem());
    l.celula[1] = produto.GetCodigoProdutoServicoVelmo();
    l.celula[2] = produto.GetNomeProdutoServico();
    l.celula[3] = FormataValorCasas(unidade.GetCasasDecimais(), item.GetQuantidade());
    l.celula[4] = unidade.GetCodigo();
    l.celula[5] = FormataValorCasas(lido ? produto.GetCasasDecimaisValorUnitario() : 2,
                                    item.GetVlrUnitario());
    // Total in two decimals whatever the product says: 185170 (18,517) shows as "18,51", cut and
    // not rounded.
    l.celula[6] = FormataValorCasas(2, item.GetVlrTotalItem());
}

void ModeloGridVendaItem::ApresentarDescontoItem(const CQHDadosCupomEspelho& espelho,
                                                 Linha& l) const {
    // A discount that names no item leaves the whole row blank, its text included.
    if (espelho.GetIndiceItem() < 1) return;
    const CQHDadosCupomItem& item = Item(espelho);
    l.celula[2] = TextoComIndice(espelho);
    // Discounts are stored positive and shown negative: 10000 with three decimals gives "-1,000".
    l.celula[5] = FormataValorCasas(CasasProduto(item), Negativo(item.GetVlrDescontoUnitario()));
    l.celula[6] = FormataValorCasas(2, Negativo(item.GetVlrTotalDesconto()));
}

void ModeloGridVendaItem::ApresentarAcrescimoItem(const CQHDadosCupomEspelho& espelho,
                                                  Linha& l) const {
    const CQHDadosCupomItem& item = Item(espelho);
    l.celula[2] = TextoComIndice(espelho);
    // Surcharges keep their sign: 2000 with three decimals gives "0,200".
    l.celula[5] = FormataValorCasas(CasasProduto(item), item.GetVlrAcrescimoUnitario());
    l.celula[6] = FormataValorCasas(2, item.GetVlrTotalAcrescimo());
}

void ModeloGridVendaItem::ApresentarCancelamentoItem(const CQHDadosCupomEspelho& espelho,
                                                     Linha& l) const {
    l.celula[2] = TextoComIndice(espelho);
}

void ModeloGridVendaItem::ApresentarDescontoCupom(const CQHDadosCupomEspelho& espelho,
                                                  Linha& l) const {
    l.celula[2] = GetTextoTipoMovimentacao(espelho.GetTipoMovimentacao());
    // Three coupon totals in one figure: 10000 + 15000 + 5000 = 30000, shown as "-3,00".
    const CY total = Soma(Soma(m_cupom->GetVlrDescontoCondicaoPgto(), m_cupom->GetVlrTotalDescontosItens()),
                          m_cupom->GetVlrDescontoEspecial());
    l.celula[6] = FormataValorCasas(2, Negativo(total));
}

void ModeloGridVendaItem::ApresentarAcrescimoCupom(const CQHDadosCupomEspelho& espelho,
                                                   Linha& l) const {
    l.celula[2] = GetTextoTipoMovimentacao(espelho.GetTipoMovimentacao());
    l.celula[6] = FormataValorCasas(
        2, Soma(m_cupom->GetVlrAcrescimosCondicaoPagto(), m_cupom->GetVlrTotalAcrescimosItens()));
}

void ModeloGridVendaItem::ApresentarCancelamentoCupom(const CQHDadosCupomEspelho& espelho,
                                                      Linha& l) const {
    l.celula[2] = GetTextoTipoMovimentacao(espelho.GetTipoMovimentacao());
}

void ModeloGridVendaItem::GarantaLargura(Leiaute& l, int coluna, int minimo) {
    // The name column is fixed here as the one that gives up the pixels.
    ModeloGridCupomFiscalItem::GarantaLargura(l.larguras, coluna, kColunaNome, minimo);
}

std::string ModeloGridVendaItem::TextoQuantidadeMaxima() {
    return FormataValorCasas(LogicaTelaVenda::kCasasQuantidade,
                             CyDe(LogicaTelaVenda::kQuantidadeMaxima));
}

ModeloGridVendaItem::Leiaute ModeloGridVendaItem::CalculaLeiaute(int largura, int altura) {
    Leiaute l;
    l.n = altura / 20;
    // The floor of 9 holds for small windows: height 200 gives n = 10 and 6.25, raised to 9.
    l.fonteCelula = std::max(9.0, l.n / 1.6);
    l.fonteCabecalho = std::max(9.0, l.n / 1.6 - 2);
    // Multiplying first keeps the precision: 999 * 5 / 100 is 49, while 999 / 100 * 5 would be 45.
    for (int c = 0; c < kColunas; ++c) l.larguras[c] = largura * kPercentuais[c] / 100;
    return l;
}
