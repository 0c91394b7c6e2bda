/*
 * Builds the filter for each kind of record still waiting to be sent and runs the matching query
 * on a CQHBufferDados. Each GetLista function empties the caller's list, passes its filter to the
 * query and returns the query's status unchanged. The filters are separate functions, so other
 * code can use the same selection without running the query.
 */
#include "vbtelas/cadastros/PendenciasSincronizacao.h"

#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"

namespace pendencias_sincronizacao {

_REG_QH_FILTRO_CUPOMPS FiltroCuponsFiscais() {
    // The empty braces clear the whole filter, so the flag set below is the only criterion given.
    // The other filters start the same way.
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.SomenteNaoIntegradoBaseCentral = 1;
    return filtro;
}

_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS FiltroMovimentosCaixa() {
    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro{};
    filtro.SomenteNaoIntegradoBaseCentral = 1;
    return filtro;
}

_REG_QH_FILTRO_CHEQUE_RECEBIDOPS FiltroChequesRetirados() {
    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro{};
    // Two conditions apply together: the cheque must be withdrawn and not yet integrated, so a
    // pending cheque that was not withdrawn is not asked for.
    filtro.Retirado = 1;
    filtro.SomenteNaoIntegradoBaseCentral = 1;
    return filtro;
}

_REG_QH_FILTRO_LOG_COOPS FiltroLogCOO() {
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.SomenteNaoIntegrados = 1;
    // This is the one filter here that also asks for an order, by time.
    filtro.OrdemCronologica = 1;
    return filtro;
}

_REG_QH_FILTRO_TROCA_OPERADORPS FiltroTrocaOperador() {
    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    filtro.SomenteNaoIntegrados = 1;
    return filtro;
}

_REG_QH_FILTRO_MAPA_RESUMOPS FiltroMapaResumo() {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.IntegracaoPendente = 1;
    return filtro;
}

long GetListaCuponsFiscaisPendentes(CQHBufferDados* dados, T_Lista<CQHDadosCupom>* lista) {
    // Emptied before the query, so rows of an earlier call cannot mix with the new ones. An empty
    // list alone does not prove that nothing is pending: check the returned status too. Both
    // pointers are used without a test and must not be null.
    lista->RemoveTodos();
    return dados->BuscaCupomFiscal(FiltroCuponsFiscais(), lista, 0xFFFFFFFF);
}

long GetListaMovimentosCaixaPendentes(CQHBufferDados* dados,
                                      T_Lista<CQHDadosCupomMovimentoCaixa>* lista) {
    lista->RemoveTodos();
    return dados->BuscaListaMovimentoCaixa(FiltroMovimentosCaixa(), lista);
}

long GetListaChequesRetiradosPendentes(CQHBufferDados* dados,
                                       T_Lista<CQHDadosChequeRecebido>* lista) {
    lista->RemoveTodos();
    return dados->BuscaListaChequeRecebido(FiltroChequesRetirados(), lista);
}

long GetListaLogsPendentes(CQHBufferDados* dados, T_Lista<CQHDadosControleEmissorECF>* lista) {
    lista->RemoveTodos();
    return dados->BuscaLogCOO(FiltroLogCOO(), lista);
}

long GetListaTrocaOperadorPendentes(CQHBufferDados* dados, T_Lista<CQHDadosTrocaOperador>* lista) {
    lista->RemoveTodos();
    return dados->BuscaTrocaOperador(FiltroTrocaOperador(), lista);
}

long GetListaMapasResumoPendentes(CQHBufferDados* dados, T_Lista<CQHDadosMapaResumo>* lista) {
    lista->RemoveTodos();
    return dados->BuscaMapaResumo(FiltroMapaResumo(), lista);
}

}  // namespace pendencias_sincronizacao
