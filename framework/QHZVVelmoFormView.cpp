/*
 * Applies the company rule to a form view: while no company is open, update events are answered
 * here instead of by the base class, and the notice of an opening ends here by enabling the
 * controls.
 */
#include "framework/QHZVVelmoFormView.h"

#include <wx/event.h>
#include <wx/window.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/RotinasFormulario.h"

bool CQHZVVelmoFormView::EmpresaAberta() const {
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    // No running program counts as no company.
    return programa && programa->GetAppInfo()->EmpresaAberta();
}

bool CQHZVVelmoFormView::AtualizaControle(wxUpdateUIEvent& evento) {
    if (EmpresaAberta()) return CQHZVFCFormView::AtualizaControle(evento);
    auto* controle = dynamic_cast<wxWindow*>(evento.GetEventObject());
    // Panels, statics and the like are left alone, and false reports that no rule was applied.
    if (!EhControleHabilitavel(controle)) return false;
    evento.Enable(HabilitadoSemEmpresa(controle));
    return true;
}

void CQHZVVelmoFormView::HabilitaControles() {
    for (wxWindow* controle : ControlesHabilitaveis(GetJanelaFormulario())) controle->Enable(true);
}

void CQHZVVelmoFormView::OnUpdateAviso(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso) {
    if (tipo == NOTIFICA_EMPRESA_ABERTA) {
        HabilitaControles();
        return;
    }
    CQHZVFCFormView::OnUpdateAviso(remetente, tipo, aviso);
}
