#pragma once
// CQHZVFCDialogBase: what the framework's dialogs and tab pages answer to
// their owner: records passed to and from the page, clearing, the shortcut
// map's start and end, the first control. CQHZVFCDialog (a modal dialog)
// and CQHZVFCTabDialog (a page of a CQHTabCtrl) both carry it, so a form
// view or dialog reaches every page of its tab control through it.

#include <cstdint>

class CQHZVFCDados;
class wxWindow;

class CQHZVFCDialogBase {
public:
    virtual ~CQHZVFCDialogBase() = default;

    virtual void MostraRegistro(CQHZVFCDados* dados) = 0;
    virtual long MostraLista(int quantidade, CQHZVFCDados* const* dados) = 0;
    virtual long ColetaLista(int quantidade, CQHZVFCDados* const* dados) = 0;
    virtual void ColetaRegistro(CQHZVFCDados* dados) = 0;
    virtual void LimpaCampos() = 0;
    virtual void InicializaComandos() = 0;
    virtual void FinalizaComandos() = 0;
    // The first control in tab order; null when there is none.
    virtual wxWindow* GetPrimeiroControle() = 0;
    // The clearing question of LimpaControles: true keeps the control's
    // content. No control is kept here.
    virtual bool MantemControle(wxWindow* /*controle*/) { return false; }
};
