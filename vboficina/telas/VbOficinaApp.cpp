/*
 * Starts the shared application with kProgramaOficina and supplies this program's own document and
 * form view through two overrides.
 */
#include "vboficina/telas/VbOficinaApp.h"

#include "vboficina/telas/VbOficinaDoc.h"
#include "vboficina/telas/VbOficinaFormView.h"

CVbOficinaApp::CVbOficinaApp() : CAppPVDAV(kProgramaOficina) {}

CQHZVFCDocument* CVbOficinaApp::CriaDocumento() { return new CVbOficinaDoc(); }
wxView* CVbOficinaApp::CriaVisao() { return new CVbOficinaFormView(); }
