/*
 * Keeps a short record of distinct names in a deque, oldest first, where registering a name first
 * takes out its earlier copy.
 */
#include "vbnucleo/canal/TemporariosBuscados.h"

#include <algorithm>

void CTemporariosBuscados::Registra(const std::string& nome) {
    // A name fetched again moves to the newest place.
    Remove(nome);
    // Tested after Remove, so registering one of 16 held names again pushes out no other.
    if (m_nomes.size() >= kMaximo) m_nomes.pop_front();
    m_nomes.push_back(nome);
}

bool CTemporariosBuscados::Contem(const std::string& nome) const {
    return std::find(m_nomes.begin(), m_nomes.end(), nome) != m_nomes.end();
}

void CTemporariosBuscados::Remove(const std::string& nome) {
    m_nomes.erase(std::remove(m_nomes.begin(), m_nomes.end(), nome), m_nomes.end());
}
