/*
 * Decides when the two hand-over commands are offered and runs one for a single map.
 * IntegraMapaResumo turns the answer into either the error texts or one message number, never
 * both, so the caller can show whichever is filled.
 */
#include "vbresumo/logica/IntegracaoMapaResumo.h"

#include <cstring>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"

namespace {

// The message shown for a failure whose record carries no message number.
constexpr uint32_t kFalhaIntegracao = 950;

}  // namespace

bool PodeIntegrarCN(bool empresaAberta, bool podeIntegrar, bool possuiContabil, uint64_t chave) {
    return empresaAberta && podeIntegrar && possuiContabil && chave != 0;
}

bool PodeIntegrarEF(bool possuiFiscal, uint64_t chave) { return possuiFiscal && chave != 0; }

ResultadoIntegracaoMapa IntegraMapaResumo(CQHAcesso& conexao, uint64_t chave, bool contabil) {
    ResultadoIntegracaoMapa r;
    _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido;
    std::memset(&pedido, 0, sizeof pedido);
    pedido.Quantidade = 1;
    // Points at the local parameter, so the request is valid only during this call.
    pedido.ChavesCompostas = &chave;
    if (contabil) {
        pedido.IntegrarContabil = 1;
    } else {
        pedido.IntegrarFiscal = 1;
    }
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // Cleared first, so that a number found after the call belongs to this call and not to an
    // earlier one.
    conexao.GetUltimoErro()->Limpar();
    r.status = conexao.GeraIntegracaoMapaResumo(&pedido, &erros);
    for (uint32_t i = 0; erros.Lista != nullptr && i < erros.Quantidade; ++i) {
        const _REG_QH_INTEGRACAO_ERROPS& e = erros.Lista[i];
        // An entry without text still becomes an empty line, so it counts as an error.
        r.erros.push_back(e.Mensagem != nullptr ? std::string(e.Mensagem) : std::string());
    }
    // The texts were copied above, so the list can be freed here.
    LiberaListaIntegracaoErro(&erros);
    if (r.erros.empty()) {
        // A failure without a number gets 950; a status of 0 or more passes the number on, 0
        // meaning nothing to show.
        const uint32_t numero = conexao.GetUltimoErro()->GetCodigoErro();
        if (r.status < 0)
            r.aviso = numero != 0 ? numero : kFalhaIntegracao;
        else
            r.aviso = numero;
    }
    return r;
}
