/*
 * Makes the till's view and frame for callers that know only the framework types; the menu is
 * built only once the frame exists.
 */
#include "vbcaixa/telas/JanelasCaixa.h"

#include "vbcaixa/telas/MainFrame.h"
#include "vbcaixa/telas/MenuVbCaixa.h"
#include "vbcaixa/telas/VbCaixaFormView.h"

wxView* CriaVisaoCaixa() { return new CVbCaixaFormView(); }

CQHZVFCMainFrame* CriaMolduraCaixa(wxDocManager* gerenciador, const char* titulo) {
    CMainFrame* moldura = CMainFrame::Cria(gerenciador, titulo);
    if (moldura != nullptr) moldura->SetMenuBar(CriaMenuVbCaixa());
    return moldura;
}
