/*
 * Supplies the framework with this program's document, view and main frame, and sets the program
 * title as soon as the application object is constructed.
 */
#include "vbresumo/telas/VbResumoApp.h"

#include "vbresumo/telas/MainFrame.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoFormView.h"

CVbResumoApp::CVbResumoApp() { GetPrograma().SetTitulo(kTitulo); }

CQHZVFCDocument* CVbResumoApp::CriaDocumento() { return new CVbResumoDoc(); }
wxView* CVbResumoApp::CriaVisao() { return new CVbResumoFormView(); }
CQHZVFCMainFrame* CVbResumoApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, kTitulo);
}
