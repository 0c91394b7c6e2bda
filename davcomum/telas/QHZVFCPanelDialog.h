#pragma once
// CQHZVFCPanelDialog: the framework base of the child dialogs (panels) that
// a tab page swaps in and out of a placeholder. Tab, Enter and the page
// keys move through the panel's own fields and, past either end, hand the
// key to the tab page, which moves on in its own order; Esc and the
// shortcut keys the panel does not run go to the page as well.

#include <wx/panel.h>

#include <cstdint>

#include "framework/QHZVFCDialogBase.h"
#include "vbtelas/kit/QHDialogoBase.h"

class CQHZVFCPanelDialog : public wxPanel, public CQHDialogoBase, public CQHZVFCDialogBase {
public:
    // The panel is a child of the tab page that shows it.
    explicit CQHZVFCPanelDialog(wxWindow* pagina, uint32_t idDialogo = 0);
    ~CQHZVFCPanelDialog() override;

    uint32_t GetIdDialogo() const { return m_idDialogo; }

    // Puts the focus on the panel's control for a field number of the
    // error record; other numbers are ignored.
    virtual void SetFocoCampo(uint16_t /*campo*/) {}
    // One control on (back) inside the panel; off either end the key goes
    // to the parent. True when the key was handled.
    virtual bool TrocarFocoPainel(bool anterior, const TeclaNavegacao& tecla, wxWindow* foco);
    // Offers the key to the parent tab page's key filter.
    virtual bool RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco);

    // Never a focus stop itself: the page's walk meets the panel's
    // controls in its own order.
    bool AcceptsFocus() const override { return false; }

    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    void TrocarFoco(bool anterior) override;
    void InicializaComandos() override { CQHZVFCDialogBase::InicializaComandos(); }
    wxWindow* Janela() override { return this; }
    wxWindow* JanelaDialogo() override { return this; }
    CQHDialogoBase* DialogoKit() override { return this; }

private:
    bool FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco);

    uint32_t m_idDialogo;
};
