#pragma once
// The hand-overs as the stand-in takes them: each coupon, daily summary or
// pre-sale/DAV is stored with the identity the system gave it, and the
// answer configured in "respostas_integracao" is applied (a refusal, the
// answer bytes, one error entry).

#include <cstdint>
#include <string>

#include "simuladores/erp/SessaoVelmo.h"

namespace velmo_erp {

// tipo 'C' a coupon list, 'M' a summary-map list, 'D' one pre-sale/DAV.
int32_t IntegraDocumentos(uint32_t* sessao, void* registro, REG_VQQH_PAR_LISTA* erros,
                          char tipo);
// True when the answers of the entry point (tipo as above, 'N' the invoice)
// say to refuse it.
bool EntradaRecusada(Chamada& chamada, char tipo);

// The lines of a printed DAV: kind, number, client, object, each item, the
// totals and the payment of the company's last hand-over of the document.
std::string CorpoDAV(sqlite3* db, int64_t empresa, const void* pedido);
// The lines of a printed summary-map form: the header, then per line the
// till, the ICMS debit and the rate columns (rate:value, in raw CY).
std::string CorpoMapaResumo(const void* pedido);

}  // namespace velmo_erp
