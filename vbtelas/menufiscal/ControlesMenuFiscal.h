#pragma once
// What the fiscal menu's dialogs share when they place controls and refuse
// their inputs: a control placed in dialog units, and a refused check shown
// with the focus moved to its control.

#include <wx/window.h>

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

namespace menu_fiscal {

template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(dialogo_venda::Pos(dlg, x, y));
    controle->SetSize(dialogo_venda::Tam(dlg, l, a));
    return controle;
}

// A refusal (message, control): its warning, the focus to the control;
// false. No message: true.
inline bool Aceita(wxWindow* dlg, int32_t mensagem, int controle) {
    if (mensagem == 0) return true;
    MostraMensagem(dlg, mensagem, MB_ICONWARNING);
    if (wxWindow* foco = dlg->FindWindow(controle)) foco->SetFocus();
    return false;
}

}  // namespace menu_fiscal
