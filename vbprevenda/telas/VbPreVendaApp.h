#pragma once
// CVbPreVendaApp: VbPreVenda, the pre-sale program ("PV - Pré-Vendas").

#include "davcomum/telas/AppPVDAV.h"

class CVbPreVendaApp : public CAppPVDAV {
public:
    CVbPreVendaApp();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
};
