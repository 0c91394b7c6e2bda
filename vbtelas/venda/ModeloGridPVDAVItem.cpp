/*
 * Turns the items of a pre-sale or DAV into grid cells. CopiaLista takes the items over and
 * fetches balances and batch data into lists that run parallel to them, so one row number
 * addresses all three. Texto then answers one cell at a time: it finds the item, reads its product
 * and unit through the connections, and picks the text by column index. CopiaLista must run before
 * Texto has rows to show, and again when the document changes, since the grid works on its own
 * copy.
 */
#include "vbtelas/venda/ModeloGridPVDAVItem.h"

#include <algorithm>
#include <cstdio>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosKeyLoteEstoque.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

namespace {

constexpr const char* kFonte = "QHGridPVDAVItem";

// The form takes a unit price and discount with two decimals: a product
// without its decimals set (0) or with fewer would show 1.999,99 as "1.999".
int CasasPreco(const CQHDadosProdutoServico& produto) {
    return std::max(2, static_cast<int>(produto.GetCasasDecimaisValorUnitario()));
}

// Reports a failed read with the server code of the last error on the same connection. The
// connection is dereferenced here, so callers must have ruled out null first. They pass their own
// __LINE__, because taken in here it would name this function for every failure.
void Fatal(CQHBufferDados* conexoes, long status, int32_t numero, int linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()), kFonte,
                     linha, __DATE__);
}

}  // namespace

const std::vector<ColunaRegistro>& ModeloGridPVDAVItem::Colunas() {
    // The position in this table is the column index used elsewhere: the switch in Texto answers
    // by it, and ColunaLote takes 11 to 19 as the batch columns. A column inserted in the middle
    // shifts those after it, so both must change with the table. Built once, on the first call.
    static const std::vector<ColunaRegistro> colunas = {
        {"P/S", 1, 40, 3, 4},
        {"Código", 0, 150, 3, 4},
        {"Nome", 0, 300, 3, 4},
        {"Quantidade", 2, 90, 6, 4},
        {"UM", 1, 40, 3, 4},
        {"Vlr. Unitário", 2, 90, 6, 4},
        {"Desc. Unitário", 2, 90, 6, 4},
        {"Vlr. Total", 2, 120, 6, 4},
        {"Complemento", 0, 200, 3, 4},
        {"Cancelado", 1, 90, 3, 4},
        {"Cód.Tab.Preço", 0, 80, 3, 4},
        {"Número Lote", 0, 120, 3, 4},
        {"Dt. Validade", 1, 90, 4, 4},
        {"Dt. Fabricação", 1, 90, 4, 4},
        {"Local", 0, 160, 3, 4},
        {"Fornecedor Lote", 0, 160, 3, 4},
        {"Volume", 0, 90, 3, 4},
        {"Número FCI", 0, 120, 3, 4},
        {"Conteúdo", 1, 90, 3, 4},
        {"Parcela Imp. Unit.", 2, 90, 6, 4},
        {"Cód.Velmo", 0, 150, 3, 4},
        {"Saldo Estoque", 2, 90, 2, 4},
    };
    return colunas;
}

std::string ModeloGridPVDAVItem::FormataData(uint32_t data) {
    if (data == 0) return {};
    char t[16];
    // The date is split by decimal digits: 20261214 gives day 14 (% 100), month 12 (/ 100 % 100)
    // and year 2026 (/ 10000). Nothing checks that it is a real date, but the buffer holds even
    // the largest 32-bit value, which takes 12 characters and the terminator.
    std::snprintf(t, sizeof t, "%02u/%02u/%04u", data % 100, data / 100 % 100, data / 10000);
    return t;
}

void ModeloGridPVDAVItem::CopiaLista(const CQHDadosPVDAV* pvdav, CQHBufferDados* conexoes) {
    m_itens.RemoveTodos();
    m_lotes.RemoveTodos();
    const int n = pvdav ? pvdav->GetQuantidadeItem() : 0;
    // Without items or without a connection the grid ends up empty. The balances are not cleared
    // on this path, but Texto does not reach them, because it stops when the row has no item.
    if (n == 0 || !conexoes) return;
    T_Lista<CQHDadosKeyLoteEstoque> chaves;
    m_saldos.RemoveTodos();
    for (int i = 0; i < n; ++i) {
        const CQHDadosPVDAVItem& item = pvdav->GetRefItem(i);
        m_itens.Adiciona(item);
        CQHDadosKeyLoteEstoque chave;
        // Only the first batch of an item is looked up; further batches do not appear in the grid.
        if (item.GetQuantidadeLote() > 0) {
            const CQHDadosPVDAVItemLote& lote = item.GetRefLote(0);
            chave.SetPonteiroVelmoLocal(lote.GetPonteiroLocalArmazenagem());
            chave.SetPonteiroVelmoForLote(lote.GetPonteiroForLote());
            chave.SetPonteiroVelmoLote(lote.GetPonteiroLoteES());
            chave.SetPonteiroVelmoVolume(lote.GetPonteiroVolumeES());
            chave.SetPonteiroVelmoControleFCI(lote.GetPonteiroVelmoControleFCI());
        }
        // The key is added even when the item has no batch and it is still blank. That keeps key i
        // on item i, and Texto reads m_lotes by the same row number.
        chaves.Adiciona(chave);
        _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
        // The filter names the product alone, and of the balances returned only the first is kept.
        filtro.PonteiroProdutoServicoChave = item.GetPonteiroProdutoServicoChave();
        T_Lista<CQHDadosSaldoEstoque> saldos;
        const long s = conexoes->BuscaSaldoEstoque(filtro, &saldos);
        if (s < 0) Fatal(conexoes, s, 411914, __LINE__);
        // A product without a balance still gets a blank entry. Skipping it would move the
        // balances of the following items up one row.
        m_saldos.Adiciona(saldos.GetQuantidade() > 0 ? saldos.GetRef(0) : CQHDadosSaldoEstoque{});
    }
    const long s = conexoes->BuscaLoteEstoque(&chaves, &m_lotes);
    if (s < 0) Fatal(conexoes, s, 392928, __LINE__);
}

void ModeloGridPVDAVItem::Limpar() {
    m_itens.RemoveTodos();
    m_lotes.RemoveTodos();
}

const CQHDadosPVDAVItem* ModeloGridPVDAVItem::Item(long registro) const {
    if (registro < 0 || registro >= m_itens.GetQuantidade()) return nullptr;
    // The pointer leads into the grid's own list, so it must not be kept across CopiaLista or
    // Limpar, which empty that list.
    return &m_itens.GetRef(static_cast<int>(registro));
}

uint32_t ModeloGridPVDAVItem::Cor(const CQHDadosPVDAVItem& item) {
    return item.EstaCancelado() ? kCorCancelado : kCorNormal;
}

bool ModeloGridPVDAVItem::Texto(long registro, int indice, CQHBufferDados* conexoes,
                                std::string& texto) const {
    // An unknown column is refused before the text is touched, so the caller's string keeps its
    // content. A known column with no item or no connection returns true with an empty text.
    if (indice < 0 || indice >= static_cast<int>(Colunas().size())) return false;
    texto.clear();
    const CQHDadosPVDAVItem* item = Item(registro);
    if (!item || !conexoes) return true;
    const int i = static_cast<int>(registro);
    CQHDadosProdutoServico produto;
    // Key 0 means there is no product to read, and the read is skipped because a failed one is
    // fatal. The product comes before the unit, since the unit's key is taken from it. Both reads
    // run for whichever column is asked, so drawing a row repeats them per cell.
    if (item->GetPonteiroProdutoServicoChave() != 0) {
        const long s =
            conexoes->LeBufferProdutoServico(item->GetPonteiroProdutoServicoChave(), &produto, 1);
        if (s < 0) Fatal(conexoes, s, 369675, __LINE__);
    }
    CQHDadosUnidadeMedida unidade;
    if (produto.GetPonteiroUnidadeMedida() != 0) {
        const long s =
            conexoes->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
        if (s < 0) Fatal(conexoes, s, 369683, __LINE__);
    }
    const bool temLote = item->GetQuantidadeLote() > 0;
    // Batch data and balances exist only for the rows CopiaLista fetched.
    const CQHDadosLoteEstoque* lote = i < m_lotes.GetQuantidade() ? &m_lotes.GetRef(i) : nullptr;
    switch (indice) {
        case 0:
            // A kind other than product or service leaves the cell empty instead of showing a raw
            // byte as a character.
            if (item->GetTipoProdutoServico() == 'P' || item->GetTipoProdutoServico() == 'S')
                texto = std::string(1, static_cast<char>(item->GetTipoProdutoServico()));
            break;
        case 1:
            texto = produto.GetCodigoProdutoServico();
            break;
        case 2:
            texto = produto.GetNomeProdutoServico();
            break;
        case 3:
            texto = FormataValorCasas(unidade.GetCasasDecimais(), item->GetQuantidade());
            break;
        case 4:
            texto = unidade.GetCodigo();
            break;
        case 5:
            texto = FormataValorCasas(CasasPreco(produto), item->GetVlrUnitario());
            break;
        case 6:
            texto = FormataValorCasas(CasasPreco(produto), item->GetVlrDescontoUnitario());
            break;
        case 7:
            // The total has two decimals whatever the product's setting, unlike the unit value and
            // discount above.
            texto = FormataValorCasas(2, item->GetVlrFinalItem());
            break;
        case 8:
            texto = item->GetComplemento();
            break;
        case 9:
            texto = item->EstaCancelado() ? "Sim" : "Não";
            break;
        case 10: {
            // An item without a price table shows none (never a fatal read of 0).
            if (item->GetPonteiroTabelaPreco() == 0) break;
            CQHDadosTabelaPreco tabela;
            const long s =
                conexoes->LeBufferTabelaPreco(item->GetPonteiroTabelaPreco(), &tabela, 1);
            if (s < 0) Fatal(conexoes, s, 407224, __LINE__);
            texto = tabela.GetCodigoTabelaPreco();
            break;
        }
        case 11:
            if (lote) texto = lote->GetNumeroLote();
            break;
        case 12:
            if (lote) texto = FormataData(lote->GetLoteDataValidade());
            break;
        case 13:
            if (lote) texto = FormataData(lote->GetLoteDataFabricacao());
            break;
        case 14:
            if (lote) texto = lote->GetNomeLocal();
            break;
        case 15:
            if (lote) texto = lote->GetNomeForLote();
            break;
        case 16:
            if (lote) texto = lote->GetNumeroVolume();
            break;
        case 17:
            if (lote) texto = lote->GetNumeroFCI();
            break;
        case 18:
            // This column and the next come from the batch stored in the copied item, not from the
            // fetched batch data, so they depend on temLote rather than on lote.
            if (temLote && item->GetRefLote(0).GetConteudoImportado()) texto = "Importado";
            break;
        case 19:
            if (temLote)
                texto = FormataValorMilharDecimaisVariaveis(item->GetRefLote(0).GetPIUnitario());
            break;
        case 20:
            texto = produto.GetCodigoProdutoServicoVelmo();
            break;
        case 21:
            // A service shows a dash instead of a stock figure, although CopiaLista queries a
            // balance for it too. Products show the balance without decimals.
            if (item->GetTipoProdutoServico() == 'S')
                texto = "-";
            else if (i < m_saldos.GetQuantidade())
                texto = FormataValorCasas(0, m_saldos.GetRef(i).GetQuantidadeAtual());
            break;
        default:
            break;
    }
    return true;
}
