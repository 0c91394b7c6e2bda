#pragma once
// CVbResumoApp: VbResumo, the daily summary maps of the fiscal printers.
// Started by the launcher or on its own; the one module program that
// writes no PAF identification file at start.

#include "framework/QHZVFCApp.h"

class CVbResumoApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "Mapas Resumo";
    static constexpr const char* kTituloPadrao = "QH - VbResumo";

    CVbResumoApp();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
    bool GeraIdentificacao() const override { return false; }
};
