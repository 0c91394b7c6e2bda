#pragma once
// CVbDocVendaGridView: the DAV program's list, the shared one with its table.

#include "davcomum/telas/GridViewPVDAV.h"

class CVbDocVendaGridView : public CGridViewPVDAV {
public:
    CVbDocVendaGridView() : CGridViewPVDAV(kProgramaDocVenda) {}
};
