#pragma once
// CVbOficinaApp: VbOficina, the service-order program.

#include "davcomum/telas/AppPVDAV.h"

class CVbOficinaApp : public CAppPVDAV {
public:
    CVbOficinaApp();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
};
