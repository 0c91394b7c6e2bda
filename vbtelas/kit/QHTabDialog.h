#pragma once
// CQHTabDialog: a page of a CQHTabCtrl, a panel with the dialogs' key
// filter. Tab and Enter run off its last field onto the next page (and off
// the last page to the owner's next control); Ctrl+Tab and Ctrl+PgDn turn
// pages. Esc and shortcut keys it does not take climb on to the owner.

#include <cstdint>

#include <wx/panel.h>

#include "vbtelas/kit/QHDialogoBase.h"

class CQHTabDialog : public wxPanel, public CQHDialogoBase {
public:
    // The page is created as a child of the tab control that will hold it.
    CQHTabDialog(CQHTabCtrl* tab, uint32_t idDialogo = 0);
    ~CQHTabDialog() override;

    uint32_t GetIdDialogo() const { return m_idDialogo; }

    // Turns to the previous or next enabled page of the tab control; with
    // circular, past the end to the other end.
    virtual bool TrocaPasta(bool anterior, bool circular);
    // Offers the key to the dialog that owns the tab control.
    virtual bool RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco);

    void TrocarFoco(bool anterior) override;
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    wxWindow* Janela() override { return this; }

    // Builds the controls and binds the command map; call once after
    // construction.
    bool Inicializa();

protected:
    virtual void CriaControles() {}

private:
    uint32_t m_idDialogo;
};
