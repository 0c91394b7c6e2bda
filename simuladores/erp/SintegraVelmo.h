#pragma once
// The Convênio ICMS 57/95 file of a period, as the ERP writes it from what
// the system hands over: 10 and 11 (the branch), then per summary map its
// 60M, the 60A of each tax situation or rate of its Z, a 60D per product and
// a 60I per live item of its printed coupons; the 61 of the loose coupons
// (sales not printed by the printer); the 60R of each month and product, a
// 75 per product sold by the printer and the 90 counts. Every line is 126
// characters and ends in CR LF.

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "simuladores/erp/BaseVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"

namespace velmo_erp {

// *arquivo gets the file. ERRO_FILIAL when the branch is not the company's,
// ERRO_DATA for a day number the window cannot hold, ERRO_PRODUTO for an
// item whose product the base does not hold; the failure of a read
// otherwise. Either list may be null.
Erro ArquivoSintegra(sqlite3* db, int64_t empresaId, const REG_VQ_PARAMETROS_CONVENIO_5795& p,
                     const REG_VQQH_LISTA_MAPA_RESUMO_V03* mapas,
                     const REG_VQ_LISTA_CUPOM_V03* avulsos, std::string* arquivo);

}  // namespace velmo_erp
