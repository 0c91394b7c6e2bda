#pragma once
// CVbControleApp: VbControle, the COO-log viewer for the tax authority.
// Started on its own; writes no identification file; its window stays
// hidden until the view has opened this machine's printer.

#include "framework/QHZVFCApp.h"

class CVbControleApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kNomeAplicacao = "VbControle";
    static constexpr const char* kTitulo = "QH - VbControle";

    CVbControleApp();
    bool OnInit() override;

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
    bool GeraIdentificacao() const override { return false; }
};
