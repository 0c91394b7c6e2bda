#pragma once
// CVisaoCaixaProvisoria: a placeholder view of the till (an empty panel in
// the frame) that carries the menu commands to the document until the sale
// screen takes its place.

#include "framework/QHZVFCView.h"

class CVisaoCaixaProvisoria : public CQHZVFCViewWx {
public:
    bool OnCreate(wxDocument* documento, long flags) override;
};
