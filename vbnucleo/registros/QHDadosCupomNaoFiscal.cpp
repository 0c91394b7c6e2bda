/*
 * Clears, copies and compares a non-fiscal voucher member by member, since it has no interface
 * struct that could be handled as a block. A new member therefore has to be added to OnLimpar,
 * OnCopiar and OnIgual alike.
 */
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"

CQHDadosCupomNaoFiscal::~CQHDadosCupomNaoFiscal() = default;

void CQHDadosCupomNaoFiscal::SetInfoOS(const CQHDadosPVDAVInfoOS& info) {
    // Clearing first means the argument must not be m_infoOS itself. GetInfoOS returns a copy, so
    // a record obtained through it is always a separate object.
    m_infoOS.Limpar();
    m_infoOS.Copiar(&info);
}

void CQHDadosCupomNaoFiscal::OnLimpar() {
    m_listaCupomNaoFiscalItem.RemoveTodos();
    m_infoOS.Limpar();
    m_vlrTotalAPagar.int64 = 0;
    m_vlrDescontos.int64 = 0;
    m_numeroSequencial = 0;
    m_ehDAVOS = false;
    m_cpfCnpjCliente.clear();
    m_nomeCliente.clear();
    m_titulo.clear();
}

void CQHDadosCupomNaoFiscal::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomNaoFiscal*>(origem);
    // The cast yields null for a null origin or another record type; then, as for self-copy,
    // nothing changes.
    if (outro == nullptr || outro == this) return;
    m_vlrTotalAPagar = outro->m_vlrTotalAPagar;
    m_vlrDescontos = outro->m_vlrDescontos;
    m_numeroSequencial = outro->m_numeroSequencial;
    m_cpfCnpjCliente = outro->m_cpfCnpjCliente;
    m_nomeCliente = outro->m_nomeCliente;
    m_titulo = outro->m_titulo;
    m_ehDAVOS = outro->m_ehDAVOS;
    m_infoOS = outro->m_infoOS;
    m_listaCupomNaoFiscalItem = outro->m_listaCupomNaoFiscalItem;
}

bool CQHDadosCupomNaoFiscal::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomNaoFiscal*>(outro);
    // Cheap scalar comparisons come before the list, the texts and the embedded record. Voucher
    // lines count as equal by name alone.
    return registro != nullptr && m_vlrTotalAPagar == registro->m_vlrTotalAPagar &&
           m_vlrDescontos == registro->m_vlrDescontos &&
           m_numeroSequencial == registro->m_numeroSequencial && m_ehDAVOS == registro->m_ehDAVOS &&
           T_Lista<CQHDadosCupomNaoFiscalItem>::Igual(&m_listaCupomNaoFiscalItem,
                                                      &registro->m_listaCupomNaoFiscalItem) &&
           m_cpfCnpjCliente == registro->m_cpfCnpjCliente &&
           m_nomeCliente == registro->m_nomeCliente && m_titulo == registro->m_titulo &&
           m_infoOS == registro->m_infoOS;
}
