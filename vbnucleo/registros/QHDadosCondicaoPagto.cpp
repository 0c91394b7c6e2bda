/*
 * Adds the instalment list to what the base class does with the fixed struct: flattening,
 * rebuilding, clearing, copying and comparing. In those five methods the base call comes first and
 * the list follows.
 */
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

CQHDadosCondicaoPagto::~CQHDadosCondicaoPagto() { m_listaParcela.RemoveTodos(); }

void CQHDadosCondicaoPagto::CopiarPara(Dados* destino) const {
    // Writes the whole struct, with count and pointer still 0; run after the list step it would
    // wipe what that step filled in.
    CQHDadosReg::CopiarPara(destino);
    VB_LISTA_PARA(destino, Parcela, QuantidadeParcela, ListaParcela);
}

void CQHDadosCondicaoPagto::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy brought in the sender's count and pointer; this object must not keep an array
    // it does not own.
    VB_LISTA_ZERA(QuantidadeParcela, ListaParcela);
    if (origem != nullptr) VB_LISTA_DE(origem, Parcela, QuantidadeParcela, ListaParcela);
}

void CQHDadosCondicaoPagto::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosCondicaoPagtoParcela, QuantidadeParcela, ListaParcela);
}

void CQHDadosCondicaoPagto::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaParcela.RemoveTodos();
}

void CQHDadosCondicaoPagto::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCondicaoPagto*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaParcela = outro->m_listaParcela;
}

bool CQHDadosCondicaoPagto::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCondicaoPagto*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosCondicaoPagtoParcela>::Igual(&m_listaParcela, &registro->m_listaParcela);
}
