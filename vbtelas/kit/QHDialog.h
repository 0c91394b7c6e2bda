#pragma once
// CQHDialog: base of every dialog of the system, a wxDialog built in code
// with the control ids of its screen. The window is made on the first
// DoModal (or Cria), where the derived dialog builds its controls in
// CriaControles. IDOK (1) and IDCANCEL (2) are the ids of the OK and Cancel
// buttons and the results of ShowModal; Enter and Esc reach them.

#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/QHDialogoBase.h"

class CQHDialog : public wxDialog, public CQHDialogoBase {
public:
    explicit CQHDialog(uint32_t idDialogo = 0, wxWindow* pai = nullptr);
    ~CQHDialog() override;

    uint32_t GetIdDialogo() const { return m_idDialogo; }
    wxWindow* GetPai() const { return m_pai; }

    // Creates the window (sizing frame when resizable); false when it
    // already exists or wx refused it.
    bool Cria(bool redimensionavel);
    bool Criado() const { return m_criado; }
    int DoModal();

    wxWindow* Janela() override { return this; }
    // Esc sends IDCANCEL to the dialog, as the system's dialogs always did.
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    // The size the dialog opened with; empty before.
    wxRect GetRetanguloInicial() const { return m_retanguloInicial; }

protected:
    // Builds the controls; called once by Cria.
    virtual void CriaControles() {}
    // After the controls exist and before the dialog shows: the opening
    // size becomes the minimum, the command map binds. False when
    // AssociaComandos failed (the dialog opens all the same).
    virtual bool OnInitDialog();
    // The OK and Cancel commands: end the modal loop with 1 or 2.
    virtual void OnOK();
    virtual void OnCancel();

    bool m_redimensionavel = false;

private:
    void OnInitDialogEvento(wxInitDialogEvent& evento);

    uint32_t m_idDialogo;
    wxWindow* m_pai;
    bool m_criado = false;
    wxRect m_retanguloInicial;
};
