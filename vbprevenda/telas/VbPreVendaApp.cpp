/*
 * Ties the shared pre-sale application to this program's table and supplies the document and view
 * it opens.
 */
#include "vbprevenda/telas/VbPreVendaApp.h"

#include "vbprevenda/telas/VbPreVendaDoc.h"
#include "vbprevenda/telas/VbPreVendaFormView.h"

CVbPreVendaApp::CVbPreVendaApp() : CAppPVDAV(kProgramaPreVenda) {}

CQHZVFCDocument* CVbPreVendaApp::CriaDocumento() { return new CVbPreVendaDoc(); }
wxView* CVbPreVendaApp::CriaVisao() { return new CVbPreVendaFormView(); }
