#pragma once
// CVbDocVendaApp: VbDocVenda, the DAV program ("DAV - Documentos Auxiliares de Venda").

#include "davcomum/telas/AppPVDAV.h"

class CVbDocVendaApp : public CAppPVDAV {
public:
    CVbDocVendaApp();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
};
