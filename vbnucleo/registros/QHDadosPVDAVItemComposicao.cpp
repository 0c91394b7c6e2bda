/*
 * Converts one kit part between its object form and a flat struct, together with its stock
 * batches. The batch list is the one member beyond the base struct, so each method does the base
 * step and then handles that list.
 */
#include "vbnucleo/registros/QHDadosPVDAVItemComposicao.h"

CQHDadosPVDAVItemComposicao::~CQHDadosPVDAVItemComposicao() = default;

void CQHDadosPVDAVItemComposicao::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        // PossuiLote is a single byte, so 255 batches fit and 256 raise the exception handled
        // below.
        VB_LISTA_PARA(destino, Lote, PossuiLote, ListaLote);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosPVDAVItemComposicao::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy brings in the caller's batch count and pointer; the list is then read from
    // origem, not from these zeroed members.
    VB_LISTA_ZERA(PossuiLote, ListaLote);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Lote, PossuiLote, ListaLote);
}

void CQHDadosPVDAVItemComposicao::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVItemLote, PossuiLote, ListaLote);
}

void CQHDadosPVDAVItemComposicao::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaLote.RemoveTodos();
}

void CQHDadosPVDAVItemComposicao::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosPVDAVItemComposicao*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaLote = outro->m_listaLote;
}

bool CQHDadosPVDAVItemComposicao::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosPVDAVItemComposicao*>(outro);
    // Batches count towards equality, so two parts with equal fields but different batches are
    // different.
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosPVDAVItemLote>::Igual(&m_listaLote, &registro->m_listaLote);
}
