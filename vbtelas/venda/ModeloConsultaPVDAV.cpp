/*
 * Turns a selected row into its document's key, with 0 standing for no choice.
 */
#include "vbtelas/venda/ModeloConsultaPVDAV.h"

long ModeloConsultaPVDAV::LinhaInicial() const {
    return m_lista && m_lista->GetQuantidade() > 0 ? 1 : 0;
}

uint64_t ModeloConsultaPVDAV::Confirma(long indice) {
    // Cleared first, so an invalid index also drops an earlier pick.
    m_chave = 0;
    if (m_lista && indice >= 0 && indice < m_lista->GetQuantidade())
        m_chave = m_lista->GetRef(static_cast<int>(indice)).GetChaveCompostaPVDAV();
    return m_chave;
}
