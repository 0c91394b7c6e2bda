#pragma once
// CQHZVFCTabDialog: a framework page of a CQHTabCtrl, in a framework dialog
// or a form view. Tab, Enter and the page keys run from field to field and
// from page to page (off the last page to the owner's next control);
// Ctrl+Tab and Ctrl+PgDn turn pages with wrap-around; Esc and the shortcut
// keys it does not run are offered to the window that owns the tab
// control.

#include <cstdint>

#include "framework/QHZVFCDialogBase.h"
#include "vbtelas/kit/QHTabDialog.h"

class CQHZVFCTabDialog : public CQHTabDialog, public CQHZVFCDialogBase {
public:
    // The page is created as a child of the tab control that will hold it.
    explicit CQHZVFCTabDialog(CQHTabCtrl* tab, uint32_t idDialogo = 0);
    ~CQHZVFCTabDialog() override;

    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    void TrocarFoco(bool anterior) override;
    // The next (previous) enabled page; with wrap-around past the end to
    // the other end. The focus goes to the new page's first control.
    bool TrocaPasta(bool anterior, bool circular) override;
    // Offers the key to the owner's key filter (a framework dialog, a kit
    // dialog or a form view); true when the owner consumed it.
    bool RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco) override;

    void InicializaComandos() override { CQHZVFCDialogBase::InicializaComandos(); }
    wxWindow* JanelaDialogo() override { return this; }
    CQHDialogoBase* DialogoKit() override { return this; }
private:
    // The key table behind PreTranslateMessage.
    bool FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco);
};
