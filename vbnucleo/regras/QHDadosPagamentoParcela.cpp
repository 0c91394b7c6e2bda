/*
 * Resets an instalment to zeros and copies its five fields from another one.
 */
#include "vbnucleo/regras/QHDadosPagamentoParcela.h"

void CQHDadosPagamentoParcela::OnLimpar() {
    m_nroParcela = 0;
    m_nroDias = 0;
    m_dataVencimento = 0;
    m_percentualParcela.int64 = 0;
    m_valorParcela.int64 = 0;
}

void CQHDadosPagamentoParcela::OnCopiar(const TZVBaseParaDados* origem) {
    const auto* outra = dynamic_cast<const CQHDadosPagamentoParcela*>(origem);
    // A null or differently typed source leaves the current values as they were; they are not
    // cleared.
    if (outra == nullptr || outra == this) return;
    m_nroParcela = outra->m_nroParcela;
    m_nroDias = outra->m_nroDias;
    m_dataVencimento = outra->m_dataVencimento;
    m_percentualParcela = outra->m_percentualParcela;
    m_valorParcela = outra->m_valorParcela;
}
