#pragma once
// CVbDocVendaDoc: the DAV program's document, the shared one with its table.

#include "davcomum/telas/DocumentoPVDAV.h"

class CVbDocVendaDoc : public CDocumentoPVDAV {
public:
    CVbDocVendaDoc() : CDocumentoPVDAV(kProgramaDocVenda) {}
};
