#include "vbnotas/telas/VbNotasApp.h"

#include "framework/QHZVFCPrograma.h"
#include "vbnotas/telas/MainFrame.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"

CVbNotasApp::CVbNotasApp() { GetPrograma().SetTitulo(kTitulo); }

bool CVbNotasApp::OnInit() {
    // The identification file at every start: 480 with its name, 469 when
    // it cannot be written.
    RegistraIdentificacaoPAF();
    return CQHZVVelmoApp::OnInit();
}

CQHZVFCDocument* CVbNotasApp::CriaDocumento() { return new CVbNotasDoc(); }
wxView* CVbNotasApp::CriaVisao() { return new CVbNotasFormView(); }
CQHZVFCMainFrame* CVbNotasApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, kTitulo);
}
