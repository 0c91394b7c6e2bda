#pragma once
// The daily-summary cache of the tax-authority files: the summary map of a
// printer on a movement date, read once from the facade and then served from
// memory. 123 buckets keyed by _REG_QH_KEY_ECFPS {printer, 0, date, 0, 0, 0}.

#include <cstdint>
#include <vector>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"

class CQHAcesso;

#pragma pack(push, 1)
struct _REG_QH_KEY_ECFPS {
    uint32_t PonteiroECF;
    uint32_t Reservado4;
    uint32_t DataMovimentacao;
    uint32_t Reservado12[3];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_KEY_ECFPS, 24);

// Equal when the first three words are.
inline bool operator==(const _REG_QH_KEY_ECFPS& a, const _REG_QH_KEY_ECFPS& b) {
    return a.PonteiroECF == b.PonteiroECF && a.Reservado4 == b.Reservado4 &&
           a.DataMovimentacao == b.DataMovimentacao;
}

// (first << 21) | ((second & 0x7FF) << 10) | (third & 0x3FF).
inline uint32_t HashKey(const _REG_QH_KEY_ECFPS& chave) {
    return (chave.PonteiroECF << 21) | ((chave.Reservado4 & 0x7FF) << 10) |
           (chave.DataMovimentacao & 0x3FF);
}

class CCacheMapaResumo {
public:
    static constexpr uint32_t kBaldes = 123;

    CCacheMapaResumo();

    void Limpa();
    // The map of the printer on the date. A miss searches the facade once
    // (printer, date as first and last day) and keeps the first map found; a
    // day without a map gives an empty map (CRO and CRZ 0) and is not kept.
    // A failed search returns its negative status: CRO and CRZ would be wrong.
    long Busca(CQHAcesso* conexao, uint32_t ecf, uint32_t data, CQHDadosMapaResumo* mapa);
    int GetQuantidade() const { return m_quantidade; }

private:
    struct Entrada {
        _REG_QH_KEY_ECFPS chave;
        CQHDadosMapaResumo mapa;
    };
    std::vector<std::vector<Entrada>> m_baldes;
    int m_quantidade = 0;
};
