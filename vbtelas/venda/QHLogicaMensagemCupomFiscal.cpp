/*
 * Spreads a message text over five lines and tells when the timed display is over, measured from
 * the tick stored at its start.
 */
#include "vbtelas/venda/QHLogicaMensagemCupomFiscal.h"

#include <vector>

#include "plataforma/Relogio.h"

void CQHLogicaMensagemCupomFiscal::SetMensagem(const std::string& texto) {
    m_linhas = {};
    std::vector<std::string> pedacos;
    size_t inicio = 0;
    // After the last piece inicio becomes size + 1, which ends the loop: "um\ndois" has 7
    // characters and stops at 8.
    while (inicio <= texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        if (fim > inicio) pedacos.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    if (pedacos.size() == 1) {
        m_linhas[2] = pedacos[0];
        return;
    }
    for (size_t i = 0; i < pedacos.size() && i < m_linhas.size(); ++i) m_linhas[i] = pedacos[i];
}

void CQHLogicaMensagemCupomFiscal::IniciaTemporizacao() { m_inicio = Relogio::Atual().Ticks(); }

bool CQHLogicaMensagemCupomFiscal::Venceu() const {
    // Unsigned difference: the tick count may wrap.
    return Relogio::Atual().Ticks() - m_inicio >= kDuracaoTemporizadaMs;
}
