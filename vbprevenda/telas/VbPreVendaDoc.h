#pragma once
// CVbPreVendaDoc: the pre-sale program's document, the shared one with its table.

#include "davcomum/telas/DocumentoPVDAV.h"

class CVbPreVendaDoc : public CDocumentoPVDAV {
public:
    CVbPreVendaDoc() : CDocumentoPVDAV(kProgramaPreVenda) {}
};
