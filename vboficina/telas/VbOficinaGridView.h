#pragma once
// CVbOficinaGridView: the service-order program's list, the shared one
// with its table.

#include "davcomum/telas/GridViewPVDAV.h"
#include "vboficina/telas/VbOficinaDoc.h"

// The shared list is the template over the shared document; this one
// answers with the program's own document too.
class CVbOficinaGridView : public CGridViewPVDAV {
public:
    CVbOficinaGridView() : CGridViewPVDAV(kProgramaOficina) {}

    CVbOficinaDoc* GetDocumentoOS() const { return dynamic_cast<CVbOficinaDoc*>(GetDocument()); }
};
