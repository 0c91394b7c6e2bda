#pragma once
// CQHZVFCDialogBase: what the framework's dialogs and tab pages share and
// answer to their owner: records passed to and from the pages, clearing,
// the shortcut map's start and end, the first control. CQHZVFCDialog (a
// modal dialog) and CQHZVFCTabDialog (a page of a CQHTabCtrl) both carry
// it, so a form view or dialog reaches every page of its tab control
// through it. The defaults pass each call on to the framework pages of the
// window's own tab control.

#include <cstdint>
#include <memory>

#include "vbtelas/kit/QHControleComandos.h"

class CQHDialogoBase;
class CQHZVFCDados;
class wxWindow;

class CQHZVFCDialogBase {
public:
    virtual ~CQHZVFCDialogBase() = default;

    virtual void MostraRegistro(CQHZVFCDados* dados);
    // The last page's result; 0 without pages.
    virtual long MostraLista(int quantidade, CQHZVFCDados* const* dados);
    virtual long ColetaLista(int quantidade, CQHZVFCDados* const* dados);
    virtual void ColetaRegistro(CQHZVFCDados* dados);
    // LimpaControles over the window, asking MantemControle.
    virtual void LimpaCampos();
    // The pages' maps, then this window's: started with the program's
    // company, user and session and bound by AssociaComandos; a negative
    // result is the fatal report 389226.
    virtual void InicializaComandos();
    virtual void FinalizaComandos();
    // The first control in tab order (inside a tab control, on its first
    // enabled page, which gets selected); null when there is none.
    virtual wxWindow* GetPrimeiroControle();
    // The clearing question of LimpaControles: true keeps the control's
    // content. No control is kept here.
    virtual bool MantemControle(wxWindow* /*controle*/) { return false; }

    bool GetComandosProntos() const { return m_comandosProntos; }
    // For CQHControleComandos<T>: the control with that id, any depth.
    std::unique_ptr<ControleDeComando> ControleComando(int id);

    // The window of the dialog or page, and its kit part.
    virtual wxWindow* JanelaDialogo() = 0;
    virtual CQHDialogoBase* DialogoKit() = 0;

private:
    bool m_comandosProntos = false;
};
