#pragma once
// CVbOficinaGridView: the service-order program's list, the shared one
// with its table.

#include "davcomum/telas/GridViewPVDAV.h"

class CVbOficinaGridView : public CGridViewPVDAV {
public:
    CVbOficinaGridView() : CGridViewPVDAV(kProgramaOficina) {}
};
