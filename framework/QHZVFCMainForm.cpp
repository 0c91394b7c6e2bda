/*
 * Carries a record, or a list of records, between the document's data objects and the form: the
 * program's own hook runs first, then each framework page under the form's window gets the same
 * data. It also clears the form's controls and finds the first one in tab order. The window is
 * asked for again at each call, because it is null until the form exists.
 */
#include "framework/QHZVFCMainForm.h"

#include <wx/window.h>

#include "framework/QHZVFCDialogBase.h"
#include "framework/RotinasFormulario.h"
#include "vbtelas/kit/NoFocoWx.h"

void CQHZVFCMainForm::MostraRegistro(CQHZVFCDados* dados) {
    OnMostraRegistro(dados);
    for (CQHZVFCDialogBase* pagina : PaginasFramework(GetJanelaFormulario())) pagina->MostraRegistro(dados);
}

bool CQHZVFCMainForm::ColetaRegistro(CQHZVFCDados* dados) {
    OnColetaRegistro(dados);
    // What a page returns is ignored, and a page that stores a field the hook has also stored
    // overwrites it.
    for (CQHZVFCDialogBase* pagina : PaginasFramework(GetJanelaFormulario())) pagina->ColetaRegistro(dados);
    return true;
}

long CQHZVFCMainForm::MostraLista(int quantidade, CQHZVFCDados* const* dados) {
    OnMostraLista(quantidade, dados);
    long resultado = 0;
    for (CQHZVFCDialogBase* pagina : PaginasFramework(GetJanelaFormulario()))
        resultado = pagina->MostraLista(quantidade, dados);
    return resultado;
}

bool CQHZVFCMainForm::ColetaLista(int quantidade, CQHZVFCDados* const* dados) {
    OnColetaLista(quantidade, dados);
    for (CQHZVFCDialogBase* pagina : PaginasFramework(GetJanelaFormulario()))
        pagina->ColetaLista(quantidade, dados);
    return true;
}

void CQHZVFCMainForm::LimpaCampos() {
    LimpaControles(GetJanelaFormulario(), [this](wxWindow* controle) { return MantemControle(controle); });
}

wxWindow* CQHZVFCMainForm::GetPrimeiroControle() {
    wxWindow* formulario = GetJanelaFormulario();
    if (!formulario) return nullptr;
    return ArvoreFocoWx(formulario).PrimeiroControle(formulario);
}
