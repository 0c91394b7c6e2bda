/*
 * Registers the local base's update function as the process-wide hook that the engine's default
 * steps call.
 */
#include "vbcaixa/logica/AtualizacaoAutomaticaCaixa.h"

#include "vbtelas/cadastros/AtualizacaoAutomaticaBaseLocal.h"
#include "vbtelas/venda/QHEtapasEmissaoPadrao.h"

void InstalaAtualizacaoAutomaticaCaixa() {
    CQHEtapasEmissaoPadrao::DefineAtualizacaoAutomatica(
        &atualizacao_automatica::VerificarAtualizacaoAutomaticaBaseLocal);
}
