/*
 * Extends the base record's clear, copy and compare steps to the four receipt-line lists, which
 * the struct does not hold.
 */
#include "vbnucleo/registros/QHDadosCupomTEF.h"

CQHDadosCupomTEF::~CQHDadosCupomTEF() = default;

void CQHDadosCupomTEF::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaViaUnica.RemoveTodos();
    m_listaCupomReduzido.RemoveTodos();
    m_listaViaCliente.RemoveTodos();
    m_listaViaEstabelecimento.RemoveTodos();
}

// A null source or one of another type fails the cast, and a self-copy returns early; in these
// cases the target stays unchanged.
void CQHDadosCupomTEF::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomTEF*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaViaUnica = outro->m_listaViaUnica;
    m_listaCupomReduzido = outro->m_listaCupomReduzido;
    m_listaViaCliente = outro->m_listaViaCliente;
    m_listaViaEstabelecimento = outro->m_listaViaEstabelecimento;
}

// Struct and all four lists must match, compared in turn until the first difference. A null or
// differently typed record is unequal.
bool CQHDadosCupomTEF::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomTEF*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<std::string>::Igual(&m_listaViaUnica, &registro->m_listaViaUnica) &&
           T_Lista<std::string>::Igual(&m_listaCupomReduzido, &registro->m_listaCupomReduzido) &&
           T_Lista<std::string>::Igual(&m_listaViaCliente, &registro->m_listaViaCliente) &&
           T_Lista<std::string>::Igual(&m_listaViaEstabelecimento,
                                       &registro->m_listaViaEstabelecimento);
}
