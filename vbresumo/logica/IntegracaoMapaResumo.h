#pragma once
// The hand-over of one stored map to the ERP's accounting ("Integrar CN")
// or fiscal books ("Integrar EF"), and when each command is offered. The
// answer is examined: the ERP's error entries, else a failure's or a local
// base's warning message; an empty answer means done.

#include <cstdint>
#include <string>
#include <vector>

class CQHAcesso;

// "Integrar CN": company open, integration right, accounting module, a
// stored map. "Integrar EF": fiscal-books module and a stored map (the
// command itself still needs the company and the right).
bool PodeIntegrarCN(bool empresaAberta, bool podeIntegrar, bool possuiContabil, uint64_t chave);
bool PodeIntegrarEF(bool possuiFiscal, uint64_t chave);

struct ResultadoIntegracaoMapa {
    int32_t status = 0;
    // The ERP's errors, one text per entry (the dialog's lines).
    std::vector<std::string> erros;
    // A message to show when there are no entries: the failure's (negative
    // status) or the warning a base that does not hand over left; 0 none.
    uint32_t aviso = 0;
};

// contabil: true for the accounting target, false for the fiscal books.
// The error list is freed before returning.
ResultadoIntegracaoMapa IntegraMapaResumo(CQHAcesso& conexao, uint64_t chave, bool contabil);
