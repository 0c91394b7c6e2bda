/*
 * Looks up a printer's daily summary in hashed buckets, asks the facade only on a miss, and keeps
 * a map found there until Limpa empties the buckets.
 */
#include "vbnucleo/sped/CacheMapaResumo.h"

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

CCacheMapaResumo::CCacheMapaResumo() : m_baldes(kBaldes) {}

void CCacheMapaResumo::Limpa() {
    for (auto& balde : m_baldes) balde.clear();
    m_quantidade = 0;
}

long CCacheMapaResumo::Busca(CQHAcesso* conexao, uint32_t ecf, uint32_t data,
                             CQHDadosMapaResumo* mapa) {
    const _REG_QH_KEY_ECFPS chave{ecf, 0, data, {}};
    auto& balde = m_baldes[HashKey(chave) % kBaldes];
    for (const Entrada& e : balde) {
        if (e.chave == chave) {
            *mapa = e.mapa;
            return 0;
        }
    }
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.PonteiroECF = ecf;
    filtro.DataInicial = data;
    filtro.DataFinal = data;
    T_Lista<CQHDadosMapaResumo> lista;
    *mapa = CQHDadosMapaResumo();
    const long status = conexao->BuscaMapaResumo(filtro, &lista);
    // The output was already reset, so after a failure the caller holds an empty map, not that of
    // an earlier call.
    if (status < 0) return status;
    if (lista.GetQuantidade() == 0) return 0;
    *mapa = lista.GetRef(0);
    // Reached only when the scan found no equal key, so a bucket holds no duplicates.
    balde.insert(balde.begin(), Entrada{chave, *mapa});
    ++m_quantidade;
    return 0;
}
