#include "vboficina/telas/VbOficinaTabItens.h"

#include "vbtelas/kit/QHTabCtrl.h"

CVbOficinaTabItens::CVbOficinaTabItens(CQHTabCtrl* tab, wxWindow* destinoComandos)
    : CQHZVFCTabDialog(tab, 104), m_destino(destinoComandos) {
    // Buttons and the item kind's radio buttons reach the form's handlers,
    // which it binds on the general page.
    auto repassa = [this](wxCommandEvent& e) {
        if (!m_destino->GetEventHandler()->ProcessEvent(e)) e.Skip();
    };
    Bind(wxEVT_BUTTON, repassa);
    Bind(wxEVT_RADIOBUTTON, repassa);
}
