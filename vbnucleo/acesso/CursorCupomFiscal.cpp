/*
 * Serves coupons by index from one held batch and reads a new batch when the index, the list
 * pointer or the list size does not match it. Le calls Tem first, and Esvazia clears batch and key
 * together, so a failed read leaves nothing that could match later.
 */
#include "vbnucleo/acesso/CursorCupomFiscal.h"

#include <algorithm>

#include "vbnucleo/acesso/QHAcesso.h"

bool CCursorCupomFiscal::Tem(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                             uint32_t indice) const {
    // The lower bound is tested before the unsigned subtraction, which would wrap otherwise. A
    // batch of 4 from index 30 holds 30 to 33; index 2 stops at the first test and 34 gives 4, not
    // below 4.
    return posicoes == m_posicoes && quantidade == m_quantidade && indice >= m_inicio &&
           indice - m_inicio < static_cast<uint32_t>(m_lote.GetQuantidade());
}

long CCursorCupomFiscal::Le(CQHAcesso* conexao, uint32_t quantidade,
                            const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t indice,
                            const CQHDadosCupom** cupom) {
    *cupom = nullptr;
    if (indice >= quantidade) return kSemCupom;
    if (!Tem(quantidade, posicoes, indice)) {
        Esvazia();
        // Near the end of the list fewer positions are left: index 30 of 40 asks for 10.
        const uint32_t n = std::min(quantidade - indice, kPosicoesPorChamada);
        ++m_leituras;
        const long status =
            conexao->LeLoteCupomFiscal(n, &posicoes[indice], &m_lote, m_detalhe, m_orcamento);
        if (status < 0) {
            Esvazia();
            return status;
        }
        m_posicoes = posicoes;
        m_quantidade = quantidade;
        m_inicio = indice;
        // An answer that cannot be laid over the positions asked is not used.
        const auto lidos = static_cast<uint32_t>(m_lote.GetQuantidade());
        if (lidos == 0 || lidos > n) {
            Esvazia();
            return kSemCupom;
        }
    }
    *cupom = &m_lote.GetRef(static_cast<int>(indice - m_inicio));
    return 0;
}

void CCursorCupomFiscal::Esvazia() {
    m_lote.RemoveTodos();
    m_posicoes = nullptr;
    m_quantidade = 0;
    m_inicio = 0;
}
