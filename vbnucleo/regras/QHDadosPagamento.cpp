/*
 * Resets and copies a payment condition; copying replaces the destination's instalments rather
 * than appending to them.
 */
#include "vbnucleo/regras/QHDadosPagamento.h"

void CQHDadosPagamento::OnLimpar() {
    m_vlrInicial.int64 = 0;
    m_vlrDescontos.int64 = 0;
    m_vlrAcrescimos.int64 = 0;
    m_vlrTotalPagar.int64 = 0;
    m_listaParcela.RemoveTodos();
}

void CQHDadosPagamento::OnCopiar(const TZVBaseParaDados* origem) {
    const auto* outro = dynamic_cast<const CQHDadosPagamento*>(origem);
    // A source of another type makes the cast yield null. Without the self test, RemoveTodos would
    // empty the list before the loop reads it.
    if (outro == nullptr || outro == this) return;
    m_vlrInicial = outro->m_vlrInicial;
    m_vlrDescontos = outro->m_vlrDescontos;
    m_vlrAcrescimos = outro->m_vlrAcrescimos;
    m_vlrTotalPagar = outro->m_vlrTotalPagar;
    m_listaParcela.RemoveTodos();
    for (int i = 0; i < outro->m_listaParcela.GetQuantidade(); ++i) {
        m_listaParcela.Adiciona(outro->m_listaParcela.GetRef(i));
    }
}
