#pragma once
// The smallest module program: the framework's company document, one empty
// view and the framework's frame. The screen smoke test runs it.

#include <string>

#include "framework/QHZVFCApp.h"

class CProgramaMinimoApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "Programa Minimo";
    CProgramaMinimoApp();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
};
