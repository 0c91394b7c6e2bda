#pragma once
// CCursorCupomFiscal: reads the coupons of a list of positions through the
// facade in batches (LeLoteCupomFiscal), so that a walk over many coupons
// makes one call a batch instead of one a coupon, while holding no more than
// one batch (a byte budget) at a time. The caller still takes the coupons
// one at a time, by their index in the positions.
//
// The positions are borrowed: they must outlive the cursor's use, and a
// caller that replaces them calls Esvazia first.

#include <cstdint>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHAcesso;

class CCursorCupomFiscal {
public:
    // Bytes of coupons a batch brings at most (past its first coupon).
    static constexpr uint32_t kOrcamentoPadrao = 512u << 10;
    // Positions one call sends at most.
    static constexpr uint32_t kPosicoesPorChamada = 4096;

    CCursorCupomFiscal(uint32_t detalhe, uint32_t orcamento = kOrcamentoPadrao)
        : m_detalhe(detalhe), m_orcamento(orcamento) {}
    CCursorCupomFiscal(const CCursorCupomFiscal&) = delete;
    CCursorCupomFiscal& operator=(const CCursorCupomFiscal&) = delete;

    // The coupon of posicoes[indice] (the list has quantidade positions): from
    // the batch held when it holds that index, else from a batch read from
    // that index on. 0 with *cupom set; the facade's negative status (its
    // last error says why); or kSemCupom, *cupom null, when the answer came
    // without that coupon. *cupom stays valid until the next call or Esvazia.
    long Le(CQHAcesso* conexao, uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
            uint32_t indice, const CQHDadosCupom** cupom);
    // Drops the batch held.
    void Esvazia();

    // The calls made so far (one per batch).
    uint32_t GetLeituras() const { return m_leituras; }

    static constexpr long kSemCupom = 1;

private:
    bool Tem(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes, uint32_t indice) const;

    uint32_t m_detalhe;
    uint32_t m_orcamento;
    T_Lista<CQHDadosCupom> m_lote;
    // The positions the batch was read from, and the index of its first.
    const _REG_QH_POSICAO_CUPOMPS* m_posicoes = nullptr;
    uint32_t m_quantidade = 0;
    uint32_t m_inicio = 0;
    uint32_t m_leituras = 0;
};
