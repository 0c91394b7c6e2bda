#pragma once
// CVbPreVendaGridView: the pre-sale program's list, the shared one with its table.

#include "davcomum/telas/GridViewPVDAV.h"

class CVbPreVendaGridView : public CGridViewPVDAV {
public:
    CVbPreVendaGridView() : CGridViewPVDAV(kProgramaPreVenda) {}
};
