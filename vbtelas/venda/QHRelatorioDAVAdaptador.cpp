/*
 * Hands the engine's DAV report calls on to the fiscal reports' generator, which is a member and
 * lives as long as the adapter; results come back unchanged.
 */
#include "vbtelas/venda/QHRelatorioDAVAdaptador.h"

long CQHRelatorioDAVAdaptador::Inicializa(CQHBufferDados* conexoes, const std::string& empresa,
                                          uint32_t usuario, int32_t sessao) {
    // Set first, so that the generator already has its connection when Inicializa runs.
    m_gerador.SetConexoes(conexoes);
    return m_gerador.Inicializa(empresa, usuario, sessao);
}

bool CQHRelatorioDAVAdaptador::GerarRelatorio(const CQHDadosCupomNaoFiscal& documento,
                                              std::vector<std::string>& linhas) {
    return m_gerador.GerarRelatorio(documento, linhas);
}
