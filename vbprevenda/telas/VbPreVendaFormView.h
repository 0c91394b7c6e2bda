#pragma once
// CVbPreVendaFormView: the pre-sale program's entry form, the shared one with its table.

#include "davcomum/telas/FormViewPVDAV.h"

class CVbPreVendaFormView : public CFormViewPVDAV {
public:
    CVbPreVendaFormView() : CFormViewPVDAV(kProgramaPreVenda) {}
};
