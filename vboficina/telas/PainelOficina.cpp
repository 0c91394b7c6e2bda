#include "vboficina/telas/PainelOficina.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"

wxFlexGridSizer* GradePainel(wxWindow* painel) {
    auto* grade = new wxFlexGridSizer(2, wxSize(4, 2));
    grade->AddGrowableCol(1);
    painel->SetSizer(grade);
    return grade;
}

void AdicionaLinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo,
                         wxWindow* controle) {
    grade->Add(new wxStaticText(painel, wxID_ANY, TextoParaWx(rotulo)), 0, wxALIGN_CENTER_VERTICAL);
    grade->Add(controle, 1, wxEXPAND);
}
