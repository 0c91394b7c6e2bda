/*
 * Decides, for one control at a time, whether the form may enable it, from the program and a
 * snapshot of the form's state. The pre-sale's read-only mode is settled first; then the
 * conditions several controls share are computed once, and the switch combines them. Nothing is
 * stored, so the caller asks again after a change of state.
 */
#include "davcomum/logica/HabilitacaoFormPVDAV.h"

namespace {

constexpr uint8_t kItemFora = 2 | 4;  // cancelled or removed

// Closed for items: the pre-sale past pending, the DAV in any situation
// but 0, 1 and 4, or generated elsewhere.
bool FechadoParaItens(const ProgramaPVDAV& p, const EstadoFormPVDAV& e) {
    if (e.quemGerou != 0) return true;
    // p.somenteLeitura says that the program has a read-only mode, which here marks the pre-sale;
    // e.somenteLeitura says that the form is in it now.
    if (p.somenteLeitura) return e.situacao > kSituacaoPendente;
    return e.situacao != 0 && e.situacao != kSituacaoPendente && e.situacao != kSituacaoPDF;
}

}  // namespace

bool HabilitaControlePVDAV(const ProgramaPVDAV& p, ControleFormPVDAV c, const EstadoFormPVDAV& e) {
    using C = ControleFormPVDAV;
    const bool pv = p.somenteLeitura;
    // The pre-sale's read-only mode disables every editing control.
    if (pv && e.somenteLeitura && c != C::Totais && c != C::ValorUnitario && c != C::Pagamento)
        return false;
    const bool manterDAV = e.empresaAberta && e.permissoes.manter;
    const bool selecionada = e.linhaSelecionada >= 0;
    // Without a row the item state means nothing, so the selection is tested first. State 2 & 6
    // gives 2, so a cancelled item is not open.
    const bool itemAberto = selecionada && (e.situacaoItemSelecionado & kItemFora) == 0;
    const bool fechado = FechadoParaItens(p, e);
    const bool descontoTipo = e.tipoItem == 'P' || e.descontoServico;
    switch (c) {
        case C::Chave:
        case C::Cliente:
        case C::Vendedor:
        case C::Mensagem:
            return true;
        case C::Filial:
            return !e.temItens && !e.filialUnica;
        case C::TabelasCabecalho:
            return !e.temItens && e.permiteTrocaTabPreco;
        case C::Totais:
        case C::ValorUnitario:
            return false;
        case C::Gravar:
            if (e.quemGerou != 0) return false;
            if (pv) return e.situacao <= kSituacaoPendente;
            // A DAV that is pending or has a PDF passes this mask and can still be saved.
            return manterDAV &&
                   (e.situacao & (kSituacaoImpresso | kSituacaoFaturado | kSituacaoCancelado |
                                  kSituacaoSubstituido | kSituacaoMescla)) == 0;
        case C::Pagamento:
            return e.temParcelas;
        case C::AdicionarItem:
            return !fechado && (pv || manterDAV);
        case C::AlterarItem:
            return !pv && !fechado && manterDAV && itemAberto;
        case C::CancelarItem:
            return !fechado && itemAberto && (pv || manterDAV);
        case C::RemoverItem:
            // Asks for a row but not an open item, so the row of a cancelled item can still be
            // removed.
            return !pv && !fechado && manterDAV && selecionada;
        case C::ValorDesejado:
            return !fechado && e.codigoEscolhido && e.empresaAberta && e.permissoes.descontoItem &&
                   (pv || e.permissoes.manter);
        case C::Desconto:
            if (pv) return e.empresaAberta && e.permissoes.descontoItem && descontoTipo;
            return !selecionada && manterDAV && e.permissoes.descontoItem && descontoTipo;
        case C::TabelaItem:
            return e.multiplasTabelas && (pv || !selecionada);
        case C::Codigo:
        case C::TipoItem:
            return pv || !selecionada;
        // A DAV row locks the code but leaves the quantity open while the item is neither
        // cancelled nor removed.
        case C::Quantidade:
            return pv || !selecionada || itemAberto;
        case C::LocalEstoque:
            return pv && e.tipoItem == 'P';
    }
    return false;
}
