#pragma once
// CQHZVFCDialog: base of the programs' own dialogs (filters, object
// panels). Passes records to and from its framework tab pages, starts the
// screen's shortcut map with the program's company, shows the Menu Fiscal
// hint in its caption (once) and opens the Menu Fiscal with Ctrl+M, opens
// the context help with F1, and moves the focus with Enter, Tab and the
// page keys when it has no caption (a captioned dialog keeps the standard
// Enter: its default button).

#include <cstdint>

#include "framework/QHZVFCDialogBase.h"
#include "vbtelas/kit/QHDialog.h"

class CQHZVFCDialog : public CQHDialog, public CQHZVFCDialogBase {
public:
    explicit CQHZVFCDialog(uint32_t idDialogo = 0, wxWindow* pai = nullptr);
    ~CQHZVFCDialog() override;

    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;

    // The framework's start of the shortcut map (not the kit's).
    void InicializaComandos() override;

    wxWindow* JanelaDialogo() override { return this; }
    CQHDialogoBase* DialogoKit() override { return this; }

    // The caption with the Menu Fiscal hint appended once.
    void AjustaTitulo();

protected:
    bool OnInitDialog() override;
    void OnHelpInfo(wxWindow* foco) override;

private:
    void OnShow(wxShowEvent& evento);
    // The key table behind PreTranslateMessage.
    bool FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco);
};

// The standard dialog keys of a captioned framework dialog: Enter presses
// the focused push button or else the default button (IDOK), Esc sends
// IDCANCEL; a multi-line edit keeps its Enter. True when consumed.
bool TeclaPadraoDialogo(wxWindow* dialogo, const TeclaNavegacao& tecla, wxWindow* foco);
