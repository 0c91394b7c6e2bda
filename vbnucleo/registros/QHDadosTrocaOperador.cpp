/*
 * Moves an operator change and its payment forms between an object and a flat struct. The forms
 * live in m_listaFormaPagto; count and pointer are set only in a copy from CopiarPara, to be
 * released by LiberaCopia.
 */
#include "vbnucleo/registros/QHDadosTrocaOperador.h"

CQHDadosTrocaOperador::~CQHDadosTrocaOperador() = default;

void CQHDadosTrocaOperador::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, FormaPagto, QtdFormasPagto, ListaFormaPagto);
    } catch (...) {
        // Frees what was already attached to the copy before passing the error on, since the
        // caller gets no finished copy to release.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosTrocaOperador::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Runs even for a null origin, so the record keeps no foreign pointer.
    VB_LISTA_ZERA(QtdFormasPagto, ListaFormaPagto);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, FormaPagto, QtdFormasPagto, ListaFormaPagto);
}

void CQHDadosTrocaOperador::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosTrocaOperadorPagto, QtdFormasPagto, ListaFormaPagto);
}

void CQHDadosTrocaOperador::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaFormaPagto.RemoveTodos();
}

void CQHDadosTrocaOperador::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosTrocaOperador*>(origem);
    // A record of another type, or this one itself, leaves everything unchanged.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaFormaPagto = outro->m_listaFormaPagto;
}

bool CQHDadosTrocaOperador::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosTrocaOperador*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosTrocaOperadorPagto>::Igual(&m_listaFormaPagto,
                                                      &registro->m_listaFormaPagto);
}
