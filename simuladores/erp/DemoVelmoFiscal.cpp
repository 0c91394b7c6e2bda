#include "simuladores/erp/DemoVelmoFiscal.h"

#include <cstdint>

#include "simuladores/erp/BaseVelmo.h"

namespace velmo_erp {

namespace {

// Two of the demo's goods taxed at the printer's other ICMS rates (rates in
// ten-thousandths). They keep their records: the server numbers products in
// the ERP's order and its price rows name them by the ERP's reference, so
// new products would shift the services' numbers away from their prices.
const struct {
    const char* codigo;
    int64_t aliquota;
} kTaxadas[] = {{"P0025", 120000}, {"P0031", 70000}};

}  // namespace

bool PreencheDemoFiscal(sqlite3* db) {
    bool ok = true;
    for (const auto& t : kTaxadas) {
        Comando icms(db,
                     "UPDATE produto_icms SET aliquota = ? WHERE situacao = 'T' AND produto_id = "
                     "(SELECT id FROM produtos WHERE codigo = ?)");
        ok = ok && icms.Liga(1, t.aliquota).Liga(2, t.codigo).Executa() && sqlite3_changes(db) == 1;
    }
    // Paid on the day by card, with a 2% surcharge on the whole amount.
    Comando condicao(db,
                     "INSERT INTO condicoes_pagamento (id, codigo, nome, tipo_vista_prazo, "
                     "tipo_desc_acresc, percentual_desc_acresc, tipo_acrescimo) "
                     "VALUES (3, '003', 'Cartao com acrescimo', 1, 2, 20000, 1)");
    ok = ok && condicao.Executa();
    Comando parcela(db,
                    "INSERT INTO condicao_parcelas (condicao_id, ordem, percentual, dias) "
                    "VALUES (3, 1, 1000000, 0)");
    return ok && parcela.Executa();
}

}  // namespace velmo_erp
