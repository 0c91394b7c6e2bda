#pragma once
// CVbDocVendaFormView: the DAV program's entry form, the shared one with its table.

#include "davcomum/telas/FormViewPVDAV.h"

class CVbDocVendaFormView : public CFormViewPVDAV {
public:
    CVbDocVendaFormView() : CFormViewPVDAV(kProgramaDocVenda) {}
};
