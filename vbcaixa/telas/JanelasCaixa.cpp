#include "vbcaixa/telas/JanelasCaixa.h"

#include "framework/QHZVVelmoMainFrame.h"
#include "vbcaixa/telas/MenuVbCaixa.h"
#include "vbcaixa/telas/VisaoCaixaProvisoria.h"

wxView* CriaVisaoCaixa() { return new CVisaoCaixaProvisoria(); }

CQHZVFCMainFrame* CriaMolduraCaixa(wxDocManager* gerenciador, const char* titulo) {
    auto* moldura = new CQHZVVelmoMainFrame(gerenciador, titulo);
    moldura->SetMenuBar(CriaMenuVbCaixa());
    return moldura;
}
