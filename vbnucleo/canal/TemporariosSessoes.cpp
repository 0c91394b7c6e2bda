/*
 * Records which session owns each pair of company and name, in one deque ordered by registration
 * and guarded by m_trava. Registering drops the pair's former owner, then makes room within the
 * session's share, then within the whole record, and appends.
 */
#include "vbnucleo/canal/TemporariosSessoes.h"

#include <algorithm>
#include <mutex>

void CTemporariosSessoes::Registra(const std::string& empresa, const std::string& nome,
                                   int32_t sessao) {
    std::lock_guard<std::mutex> trava(m_trava);
    // Done before the counts, so a name registered again by a session holding 16 does not cost it
    // another one.
    Tira(empresa, nome);
    const auto daSessao = [sessao](const Entrada& e) { return e.sessao == sessao; };
    if (static_cast<size_t>(std::count_if(m_entradas.begin(), m_entradas.end(), daSessao)) >=
        kPorSessao)
        m_entradas.erase(std::find_if(m_entradas.begin(), m_entradas.end(), daSessao));
    if (m_entradas.size() >= kMaximo) m_entradas.pop_front();
    m_entradas.push_back({empresa, nome, sessao});
}

bool CTemporariosSessoes::DaSessao(const std::string& empresa, const std::string& nome,
                                   int32_t sessao) const {
    std::lock_guard<std::mutex> trava(m_trava);
    return std::any_of(m_entradas.begin(), m_entradas.end(), [&](const Entrada& e) {
        return e.sessao == sessao && e.empresa == empresa && e.nome == nome;
    });
}

void CTemporariosSessoes::Remove(const std::string& empresa, const std::string& nome) {
    std::lock_guard<std::mutex> trava(m_trava);
    Tira(empresa, nome);
}

// Takes no lock itself: m_trava is not recursive, and Registra and Remove already hold it when
// they call here.
void CTemporariosSessoes::Tira(const std::string& empresa, const std::string& nome) {
    m_entradas.erase(
        std::remove_if(m_entradas.begin(), m_entradas.end(),
                       [&](const Entrada& e) { return e.empresa == empresa && e.nome == nome; }),
        m_entradas.end());
}
