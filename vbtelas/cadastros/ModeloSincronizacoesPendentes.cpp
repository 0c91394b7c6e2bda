/*
 * Supplies the fixed table of pages and fills one list per page, running a separate query for each
 * kind of record. The status of a query is not examined, so a failure does not stop the ones after
 * it.
 */
#include "vbtelas/cadastros/ModeloSincronizacoesPendentes.h"

#include "vbtelas/cadastros/PendenciasSincronizacao.h"

using namespace pendencias_sincronizacao;

const std::array<ModeloSincronizacoesPendentes::Pasta, 6>& ModeloSincronizacoesPendentes::Pastas() {
    // Order must match Indice: Troca Operador is fifth although its ids are the lowest.
    static const std::array<Pasta, 6> pastas = {{
        {"Cupons Fiscais", 12181, 13723},
        {"Movimentos Caixa", 12182, 13724},
        {"Cheques Retirados", 12183, 13725},
        {"Log COO", 12184, 13726},
        {"Troca Operador", 12180, 13722},
        {"Mapa Resumo", 12185, 13727},
    }};
    return pastas;
}

void ModeloSincronizacoesPendentes::Carrega(CQHBufferDados* conexoes) {
    GetListaCuponsFiscaisPendentes(conexoes, &cupons);
    GetListaMovimentosCaixaPendentes(conexoes, &movimentos);
    GetListaChequesRetiradosPendentes(conexoes, &cheques);
    GetListaLogsPendentes(conexoes, &logs);
    GetListaTrocaOperadorPendentes(conexoes, &trocas);
    GetListaMapasResumoPendentes(conexoes, &mapas);
}
