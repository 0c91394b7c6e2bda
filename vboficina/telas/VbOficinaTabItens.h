#pragma once
// CVbOficinaTabItens: the service-order form's items page: the shared
// entry form's item row, item buttons and item grid. Their commands are
// handled by the form on the general page, so the page hands them on.

#include "framework/QHZVFCTabDialog.h"

class CVbOficinaTabItens : public CQHZVFCTabDialog {
public:
    CVbOficinaTabItens(CQHTabCtrl* tab, wxWindow* destinoComandos);

private:
    wxWindow* m_destino;
};
