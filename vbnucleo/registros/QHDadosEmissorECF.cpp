/*
 * Moves the printer record and its tax-rate list across the interface as a struct plus an
 * allocated array, and extends clear, copy and compare to that list.
 */
#include "vbnucleo/registros/QHDadosEmissorECF.h"

CQHDadosEmissorECF::~CQHDadosEmissorECF() = default;

void CQHDadosEmissorECF::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    // A failure midway frees what was already allocated before passing the exception on, since the
    // caller gets no finished copy to release.
    try {
        VB_LISTA_PARA(destino, Aliquota, QuantidadeAliquota, ListaAliquota);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosEmissorECF::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base call copied the sender's count and pointer too. They are reset even for a null
    // source, before the early return, so the record does not keep a pointer to an array it does
    // not own.
    VB_LISTA_ZERA(QuantidadeAliquota, ListaAliquota);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Aliquota, QuantidadeAliquota, ListaAliquota);
}

void CQHDadosEmissorECF::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosEmissorECFAliquota, QuantidadeAliquota, ListaAliquota);
}

void CQHDadosEmissorECF::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaAliquota.RemoveTodos();
}

void CQHDadosEmissorECF::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosEmissorECF*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaAliquota = outro->m_listaAliquota;
}

bool CQHDadosEmissorECF::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosEmissorECF*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosEmissorECFAliquota>::Igual(&m_listaAliquota, &registro->m_listaAliquota);
}
