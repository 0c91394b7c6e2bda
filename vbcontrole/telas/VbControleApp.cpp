/*
 * Supplies the framework with VbControle's document, view and frame through its creation hooks.
 */
#include "vbcontrole/telas/VbControleApp.h"

#include "vbcontrole/telas/MainFrame.h"
#include "vbcontrole/telas/VbControleDoc.h"
#include "vbcontrole/telas/VbControleFormView.h"
#include "vbpivo/logica/PosicaoPivo.h"

CVbControleApp::CVbControleApp() { GetPrograma().SetTitulo(kNomeAplicacao); }

bool CVbControleApp::OnInit() {
    // Must come before the base start-up, so that a position is already stored when the frame is
    // placed.
    GarantePosicaoInicial(kTitulo);
    return CQHZVVelmoApp::OnInit();
}

CQHZVFCDocument* CVbControleApp::CriaDocumento() { return new CVbControleDoc(); }
wxView* CVbControleApp::CriaVisao() { return new CVbControleFormView(); }
CQHZVFCMainFrame* CVbControleApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, kTitulo);
}
