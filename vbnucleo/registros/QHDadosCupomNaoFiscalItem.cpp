/*
 * Clears, copies and compares one voucher line through its plain members. Copying takes all four
 * members, while equality looks at the name only.
 */
#include "vbnucleo/registros/QHDadosCupomNaoFiscalItem.h"

CQHDadosCupomNaoFiscalItem::~CQHDadosCupomNaoFiscalItem() = default;

void CQHDadosCupomNaoFiscalItem::OnLimpar() {
    m_valorFinal.int64 = 0;
    m_quantidade.int64 = 0;
    m_nome.clear();
    m_situacaoItem = 0;
}

void CQHDadosCupomNaoFiscalItem::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomNaoFiscalItem*>(origem);
    if (outro == nullptr || outro == this) return;
    m_valorFinal = outro->m_valorFinal;
    m_quantidade = outro->m_quantidade;
    m_nome = outro->m_nome;
    m_situacaoItem = outro->m_situacaoItem;
}

bool CQHDadosCupomNaoFiscalItem::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomNaoFiscalItem*>(outro);
    // Two lines named "Cafe" with quantities 1 and 2 are equal; "Cafe" and "cafe" are not.
    return registro != nullptr && m_nome == registro->m_nome;
}
