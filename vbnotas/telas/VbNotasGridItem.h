#pragma once
// CVbNotasGridItem: the items of the working coupon, one row each.

#include "vbnotas/logica/ItensNota.h"
#include "vbnotas/telas/VbNotasGridPagina.h"

class CVbNotasGridItem : public CVbNotasGridPagina<CItensNota> {
public:
    CVbNotasGridItem(wxWindow* pai, wxWindowID id, CItensNota& logica);
};
