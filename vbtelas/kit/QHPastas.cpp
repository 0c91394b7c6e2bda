/*
 * Keeps the page count, the enabled flags and the selected index in step while pages come and go.
 * Searches and requests change the selection through Seleciona, which reports it to OnSelecao;
 * inserting or removing a page before the selected one only shifts the index, without a report.
 */
#include "vbtelas/kit/QHPastas.h"

bool CQHPastas::IncluiPasta(int posicao) {
    if (m_quantidade >= kMaximoPastas) return false;
    if (posicao < 0 || posicao > m_quantidade) posicao = m_quantidade;
    // Goes from the end down, so each flag is copied before it is overwritten. The limit check
    // above keeps the first write inside the array.
    for (int i = m_quantidade; i > posicao; --i) m_habilitadas[i] = m_habilitadas[i - 1];
    m_habilitadas[posicao] = 1;
    ++m_quantidade;
    if (m_selecionada < 0)
        Seleciona(0);
    else if (posicao <= m_selecionada)
        ++m_selecionada;  // the same page stays selected
    return true;
}

bool CQHPastas::RemovePasta(int indice) {
    if (indice < 0 || indice >= m_quantidade) return false;
    for (int i = indice; i + 1 < kMaximoPastas; ++i) m_habilitadas[i] = m_habilitadas[i + 1];
    m_habilitadas[kMaximoPastas - 1] = 1;
    --m_quantidade;
    // Removing the selected page leaves none selected and does not call OnSelecao.
    if (m_selecionada == indice)
        m_selecionada = -1;
    else if (m_selecionada > indice)
        --m_selecionada;
    return true;
}

void CQHPastas::RemoveTodasPastas() {
    m_quantidade = 0;
    m_selecionada = -1;
}

bool CQHPastas::HabilitaPasta(int indice, bool habilita) {
    // The bound is the array's size, not the page count; IncluiPasta sets the flag anew for a page
    // it adds.
    if (indice < 0 || indice >= kMaximoPastas) return false;
    const uint8_t valor = habilita ? 1 : 0;
    if (m_habilitadas[indice] == valor) return false;
    m_habilitadas[indice] = valor;
    return true;
}

bool CQHPastas::HabilitaPasta(int indice, bool habilita, int ordem) {
    bool mudou = HabilitaPasta(indice, habilita);
    // The flag is already cleared here, so ORDEM_PRIMEIRA cannot find the same page again. If no
    // enabled page is found, the selection stays.
    if (!habilita && indice == m_selecionada) SelecionaPastaOrdem(ordem);
    return mudou;
}

int CQHPastas::TaHabilitado(int indice) const {
    return indice >= 0 && indice < kMaximoPastas ? m_habilitadas[indice] : 0;
}

// Also returns -1, changing nothing, for an index out of range or when the search finds no enabled
// page.
int CQHPastas::SelecionaPasta(int indice) {
    if (indice == m_selecionada) return indice;
    if (indice < 0 || indice >= m_quantidade) return -1;
    const int anterior = m_selecionada;
    if (!TaHabilitado(indice)) {
        // Search from the target on, in the direction of the request.
        const int passo = indice > m_selecionada ? 1 : -1;
        // With page 0 selected and page 2 disabled, a request for 2 tries 3 next; coming from 4 it
        // tries 1.
        for (int i = indice + passo; i >= 0 && i < m_quantidade; i += passo)
            if (TaHabilitado(i)) {
                Seleciona(i);
                return anterior;
            }
        return -1;
    }
    Seleciona(indice);
    return anterior;
}

bool CQHPastas::SelecionaPastaOrdem(int ordem) {
    int i, passo;
    switch (ordem) {
        // Starts one place outside the pages, as the loop steps before it looks.
        case ORDEM_PRIMEIRA: i = -1, passo = 1; break;
        case ORDEM_ULTIMA: i = m_quantidade, passo = -1; break;
        case ORDEM_PROXIMA: i = m_selecionada, passo = 1; break;
        case ORDEM_ANTERIOR: i = m_selecionada, passo = -1; break;
        default: return false;
    }
    for (i += passo; i >= 0 && i < m_quantidade; i += passo)
        if (TaHabilitado(i)) {
            Seleciona(i);
            return true;
        }
    return false;
}

bool CQHPastas::TrocaPasta(bool anterior, bool circular) {
    if (SelecionaPastaOrdem(anterior ? ORDEM_ANTERIOR : ORDEM_PROXIMA)) return true;
    if (!circular) return false;
    // May come back to the selected page when it is the only enabled one: true, but no change is
    // reported.
    return SelecionaPastaOrdem(anterior ? ORDEM_ULTIMA : ORDEM_PRIMEIRA);
}

void CQHPastas::Seleciona(int indice) {
    const int anterior = m_selecionada;
    if (anterior == indice) return;
    // Stored before the call, so an override already reads the new selection.
    m_selecionada = indice;
    OnSelecao(anterior, indice);
}
