/*
 * Turns what is typed in the item row into the item record, with helpers for the quantity limit,
 * the decimals and the price table, and gathers the document's totals for display. MontaItemPVDAV
 * does not check the quantity, so QuantidadeCabePVDAV has to be asked before an item is added.
 */
#include "davcomum/logica/LinhaItemPVDAV.h"

#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"

bool QuantidadeCabePVDAV(CY quantidade) {
    // The limit itself fits: 99999990 passes, while 100000000, which is 10.000, is refused.
    if (quantidade.int64 <= kQuantidadeMaximaPVDAV) return true;
    MostraMensagem(kMensagemQuantidadeMaiorPVDAV, MB_ICONWARNING);
    return false;
}

CQHDadosPVDAVItem MontaItemPVDAV(const LinhaItemPVDAV& linha) {
    CQHDadosPVDAVItem item;
    item.SetQuantidade(linha.quantidade);
    item.SetVlrUnitario(linha.valorUnitario);
    item.SetDescontoUnitarioDigitado(linha.desconto);
    item.SetTipoDescontoDigitado(linha.percentual ? 2 : 1);
    item.SetPonteiroProdutoServicoChave(linha.produto);
    // Any kind other than 'S' is stored as a product.
    item.SetTipoProdutoServico(linha.tipo == 'S' ? 'S' : 'P');
    item.SetComplemento(linha.complemento);
    item.SetPonteiroTabelaPreco(linha.tabela);
    // A location may be chosen and still have no storage place; position 0 then adds no lot.
    if (linha.local && linha.local->GetPonteiroVelmoLocal() != 0) {
        const CQHDadosSaldoLoteEstoque& l = *linha.local;
        CQHDadosPVDAVItemLote lote;
        lote.SetPonteiroLocalArmazenagem(l.GetPonteiroVelmoLocal());
        lote.SetPonteiroLoteES(l.GetPonteiroVelmoLote());
        lote.SetPonteiroVolumeES(l.GetPonteiroVelmoVolume());
        lote.SetPonteiroForLote(l.GetPonteiroVelmoForLote());
        lote.SetTipoProducao(l.GetTipoProducao());
        lote.SetPIUnitario(l.GetPIUnitario());
        lote.SetPonteiroVelmoControleFCI(l.GetPonteiroVelmoControleFCI());
        lote.SetConteudoImportado(l.GetConteudoImportado());
        item.AdicionaLote(lote);
    }
    return item;
}

uint32_t TabelaDoItemPVDAV(bool multiplasTabelas, uint32_t tabelaItem, uint8_t tipo,
                           uint32_t tabelaProdutos, uint32_t tabelaServicos) {
    if (multiplasTabelas && tabelaItem != 0) return tabelaItem;
    return tipo == 'S' ? tabelaServicos : tabelaProdutos;
}

int DecimaisQuantidadePVDAV(uint32_t produto, int casasUnidade) {
    // A negative number of decimals also gives 0, so the field never receives one.
    if (produto == 0 || casasUnidade < 0) return 0;
    return casasUnidade;
}

TotaisPVDAV TotaisDoDocumentoPVDAV(const CQHDadosPVDAV& d) {
    TotaisPVDAV t;
    t.descontoItens = d.GetVlrTotalDescontoItens();
    t.totalItens = d.GetVlrTotalItens();
    // The one total computed here; the other four are copied from the record.
    t.condicao = DescontoAcrescimoCondicao(d);
    t.aPagar = d.GetVlrTotalAPagar();
    t.quantidade = d.GetQtdTotalItens();
    return t;
}
