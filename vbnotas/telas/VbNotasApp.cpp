#include "vbnotas/telas/VbNotasApp.h"

#include "vbnotas/telas/MainFrame.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"

CVbNotasApp::CVbNotasApp() { GetPrograma().SetTitulo(kTitulo); }

CQHZVFCDocument* CVbNotasApp::CriaDocumento() { return new CVbNotasDoc(); }
wxView* CVbNotasApp::CriaVisao() { return new CVbNotasFormView(); }
CQHZVFCMainFrame* CVbNotasApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, kTitulo);
}
