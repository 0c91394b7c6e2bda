#pragma once
// CVbNotasGridParcela: the instalments of the working coupon's first payment.

#include "vbnotas/logica/FaturamentoNota.h"
#include "vbnotas/telas/VbNotasGridPagina.h"

class CVbNotasGridParcela : public CVbNotasGridPagina<CFaturamentoNota> {
public:
    CVbNotasGridParcela(wxWindow* pai, wxWindowID id, CFaturamentoNota& logica);
};
