#pragma once
// CVbNotasGridRecebimento: the receipts of the working coupon's first payment.

#include "vbnotas/logica/RecebimentosNota.h"
#include "vbnotas/telas/VbNotasGridPagina.h"

class CVbNotasGridRecebimento : public CVbNotasGridPagina<CRecebimentosNota> {
public:
    CVbNotasGridRecebimento(wxWindow* pai, wxWindowID id, CRecebimentosNota& logica);
};
