/*
 * Supplies the document, view and main frame that the application framework asks for through three
 * overrides; the view does no more than place an empty panel.
 */
#include "test/smoke/programa_minimo/ProgramaMinimo.h"

#include <wx/panel.h>

#include "framework/QHZVFCView.h"
#include "framework/QHZVVelmoDocument.h"
#include "framework/QHZVVelmoMainFrame.h"

namespace {

class VisaoMinima : public CQHZVFCViewWx {
public:
    bool OnCreate(wxDocument* documento, long flags) override {
        if (!wxView::OnCreate(documento, flags)) return false;
        // The top window, as parent, owns and deletes the panel; without one the view is still
        // created.
        if (wxWindow* moldura = wxTheApp->GetTopWindow()) new wxPanel(moldura, wxID_ANY);
        return true;
    }
};

}  // namespace

CProgramaMinimoApp::CProgramaMinimoApp() { GetPrograma().SetTitulo(kTitulo); }

CQHZVFCDocument* CProgramaMinimoApp::CriaDocumento() { return new CQHZVVelmoDocument(); }

wxView* CProgramaMinimoApp::CriaVisao() { return new VisaoMinima(); }

CQHZVFCMainFrame* CProgramaMinimoApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CQHZVVelmoMainFrame(gerenciador, kTitulo);
}
