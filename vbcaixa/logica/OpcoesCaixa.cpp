/*
 * Answers each option from one of two borrowed records, chosen anew on every call by
 * Diferenciados, so nothing is cached. Any nonzero field counts as yes.
 */
#include "vbcaixa/logica/OpcoesCaixa.h"

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

// False for a missing branch record too, which is why callers may use m_filial without a test once
// this is true.
bool COpcoesCaixa::Diferenciados() const {
    return m_filial && m_filial->GetCupomFiscalParametrosDiferenciados() != 0;
}

bool COpcoesCaixa::GetPodeConcederDescUnitarioTelaPrincipal() const {
    if (!m_mestre) return false;
    return (Diferenciados() ? m_filial->GetCupomFiscalHabilitarDescontoUnitario()
                            : m_mestre->GetCupomFiscalHabilitarDescontoUnitario()) != 0;
}

bool COpcoesCaixa::EfetuarVendaAoInformarCodigo() const {
    if (!m_mestre) return false;
    return (Diferenciados() ? m_filial->GetCupomFiscalVenderAoInformarProdServ()
                            : m_mestre->GetCupomFiscalVenderAoInformarProdServ()) != 0;
}

bool COpcoesCaixa::GetHabilitarFocoQuantidade() const {
    if (!m_mestre) return false;
    return (Diferenciados() ? m_filial->GetCupomFiscalHabilitarFocoQuantidade()
                            : m_mestre->GetCupomFiscalHabilitarFocoQuantidade()) != 0;
}

bool COpcoesCaixa::UtilizarLocalLote() const {
    // The branch record is required even when the master's field decides.
    if (!m_mestre || !m_filial) return false;
    return (Diferenciados() ? m_filial->GetCupomFiscalHabilitarUsoLocalEstoque()
                            : m_mestre->GetCupomFiscalHabilitarUsoLocalEstoque()) != 0;
}

bool COpcoesCaixa::GetPermissaoVendaServicos() const {
    // The master's fields play no part, yet without that record the answer is still no.
    if (!m_mestre || !m_filial) return false;
    return m_filial->GetPermitirVendaServicos() != 0;
}
