// Entry points of the stand-in for what it keeps no table of: equipment,
// brands and models, invoices, natures of operation, financial position and
// credit limit. They check the session and the records like
// the others and answer empty, or "not found" where a key is asked.

#include <cstring>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

int32_t ListaVazia(uint32_t* sessao, REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    return chamada.Ok() ? 1 : 0;
}

}  // namespace

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaEquipamentos_V03(uint32_t* sessao,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    return ListaVazia(sessao, lista, erro);
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaMarcaModelo_V03(uint32_t* sessao,
                                                              REG_VQQH_PAR_LISTA* lista,
                                                              REG_VQQH_ERRO* erro) {
    return ListaVazia(sessao, lista, erro);
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaNotasFiscais_V03(uint32_t* sessao, const void* filtro,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    if (filtro == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    return ListaVazia(sessao, lista, erro);
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetDadosAtoCotepe_V03(uint32_t* sessao, uint32_t filial,
                                                            REG_VQQH_DADOS_ATO_COTEPE_V01* dados,
                                                            REG_VQQH_ERRO* erro) {
    if (dados == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    Comando c(chamada.Db(), "SELECT nome_fantasia FROM filiais WHERE id = ? AND empresa_id = ?");
    c.Liga(1, filial).Liga(2, chamada.GetSessao().empresaId);
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_FILIAL);
    CopiaTexto(dados->NomeFantasia, c.Texto(0));
    return 1;
}

// No natures of operation are kept: every filter finds none.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetNaturezaOperacao_V03(uint32_t* sessao, const void* filtro,
                                                              void* natureza, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || natureza == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    return chamada.Falha(ERRO_CHAVE);
}

// No titles are kept: a position without titles or limit.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetPosicaoFinanceira_V05(uint32_t* sessao, const void* filtro,
                                                               void* posicao, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || posicao == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    return chamada.Ok() ? 1 : 0;
}

// Nothing blocks a sale: every flag of the answer stays 0.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetLimiteCredito_V05(uint32_t* sessao, const void* filtro,
                                                           void* limite, REG_VQQH_ERRO* erro) {
    if (filtro == nullptr || limite == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    return chamada.Ok() ? 1 : 0;
}
