#pragma once
// CVbNotasApp: VbNotas, the invoice program ("Documentos Emitidos"): the
// issued coupons in a tree of movement dates, a list and a form.

#include "framework/QHZVFCApp.h"

class CVbNotasApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "Documentos Emitidos";
    static constexpr const char* kTituloJanela = "QH - VbNotas";

    CVbNotasApp();
    bool OnInit() override;

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
};
