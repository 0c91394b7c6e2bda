/*
 * Adds an empty panel to the top window; without a top window, creation still succeeds.
 */
#include "vbcaixa/telas/VisaoCaixaProvisoria.h"

#include <wx/app.h>
#include <wx/panel.h>

bool CVisaoCaixaProvisoria::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    if (wxWindow* moldura = wxTheApp->GetTopWindow()) new wxPanel(moldura, wxID_ANY);
    return true;
}
