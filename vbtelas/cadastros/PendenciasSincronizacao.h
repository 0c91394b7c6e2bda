#pragma once
// What the till's next upload would send, kind by kind: the filters of the
// synchronisation controller's pending lists and the fillers that read them.
// The upload, the close-down checks and the pending synchronisations dialog
// all read through these, so the dialog lists exactly what goes next.

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/T_Lista.h"

namespace pendencias_sincronizacao {

_REG_QH_FILTRO_CUPOMPS FiltroCuponsFiscais();
_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS FiltroMovimentosCaixa();
_REG_QH_FILTRO_CHEQUE_RECEBIDOPS FiltroChequesRetirados();
_REG_QH_FILTRO_LOG_COOPS FiltroLogCOO();
_REG_QH_FILTRO_TROCA_OPERADORPS FiltroTrocaOperador();
_REG_QH_FILTRO_MAPA_RESUMOPS FiltroMapaResumo();

// Each empties the list first; the status of the query.
long GetListaCuponsFiscaisPendentes(CQHBufferDados* dados, T_Lista<CQHDadosCupom>* lista);
long GetListaMovimentosCaixaPendentes(CQHBufferDados* dados,
                                      T_Lista<CQHDadosCupomMovimentoCaixa>* lista);
long GetListaChequesRetiradosPendentes(CQHBufferDados* dados,
                                       T_Lista<CQHDadosChequeRecebido>* lista);
long GetListaLogsPendentes(CQHBufferDados* dados, T_Lista<CQHDadosControleEmissorECF>* lista);
long GetListaTrocaOperadorPendentes(CQHBufferDados* dados, T_Lista<CQHDadosTrocaOperador>* lista);
long GetListaMapasResumoPendentes(CQHBufferDados* dados, T_Lista<CQHDadosMapaResumo>* lista);

}  // namespace pendencias_sincronizacao
