/*
 * Ties the shared DAV application to kProgramaDocVenda and hands it this program's own document
 * and form view.
 */
#include "vbdocvenda/telas/VbDocVendaApp.h"

#include "vbdocvenda/telas/VbDocVendaDoc.h"
#include "vbdocvenda/telas/VbDocVendaFormView.h"

CVbDocVendaApp::CVbDocVendaApp() : CAppPVDAV(kProgramaDocVenda) {}

CQHZVFCDocument* CVbDocVendaApp::CriaDocumento() { return new CVbDocVendaDoc(); }
wxView* CVbDocVendaApp::CriaVisao() { return new CVbDocVendaFormView(); }
