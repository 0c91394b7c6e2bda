/*
 * Keeps a client's open bills in a list beside the fixed struct and carries them through copying,
 * comparing, clearing and flattening. Each override runs the base step for the struct, then treats
 * the list.
 */
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"

CQHDadosPosicaoFinanceira::~CQHDadosPosicaoFinanceira() { m_listaTitulo.RemoveTodos(); }

void CQHDadosPosicaoFinanceira::CopiarPara(Dados* destino) const {
    // The base copy goes first because it writes the struct; run later, it would overwrite the
    // count and array pointer set below.
    CQHDadosReg::CopiarPara(destino);
    VB_LISTA_PARA(destino, Titulo, QuantidadeTitulo, ListaTitulo);
}

void CQHDadosPosicaoFinanceira::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The struct just copied holds the caller's count and pointer; both are reset so the record
    // never keeps an array it does not own.
    VB_LISTA_ZERA(QuantidadeTitulo, ListaTitulo);
    if (origem != nullptr) VB_LISTA_DE(origem, Titulo, QuantidadeTitulo, ListaTitulo);
}

void CQHDadosPosicaoFinanceira::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosTituloPosicaoFinanceira, QuantidadeTitulo, ListaTitulo);
}

void CQHDadosPosicaoFinanceira::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaTitulo.RemoveTodos();
}

void CQHDadosPosicaoFinanceira::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosPosicaoFinanceira*>(origem);
    // Another record type, null or the record itself leaves everything unchanged.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaTitulo = outro->m_listaTitulo;
}

bool CQHDadosPosicaoFinanceira::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosPosicaoFinanceira*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosTituloPosicaoFinanceira>::Igual(&m_listaTitulo,
                                                           &registro->m_listaTitulo);
}
