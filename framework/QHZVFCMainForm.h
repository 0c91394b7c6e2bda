#pragma once
// CQHZVFCMainForm: the main form of a module program as its document sees
// it: shows and collects the record (or the list of records) through the
// program's On... hooks and then through every framework page of the
// form's tab control, and clears the form.

#include "framework/QHZVFCDados.h"

class wxWindow;

class CQHZVFCMainForm {
public:
    virtual ~CQHZVFCMainForm() = default;

    // The program's hooks, then every page.
    virtual void MostraRegistro(CQHZVFCDados* dados);
    virtual bool ColetaRegistro(CQHZVFCDados* dados);
    // The last page's result; 0 without pages.
    virtual long MostraLista(int quantidade, CQHZVFCDados* const* dados);
    virtual bool ColetaLista(int quantidade, CQHZVFCDados* const* dados);
    // LimpaControles over the form, asking MantemControle.
    virtual void LimpaCampos();
    // The first control of the form in tab order (inside a tab control, on
    // its first enabled page, which gets selected); null without one.
    virtual wxWindow* GetPrimeiroControle();

    // What the program shows and stores of its own controls.
    virtual void OnColetaRegistro(CQHZVFCDados* /*dados*/) {}
    virtual void OnColetaLista(int /*quantidade*/, CQHZVFCDados* const* /*dados*/) {}
    virtual void OnMostraLista(int /*quantidade*/, CQHZVFCDados* const* /*dados*/) {}
    virtual void OnMostraRegistro(CQHZVFCDados* /*dados*/) {}

    // The clearing question: true keeps the control's content.
    virtual bool MantemControle(wxWindow* /*controle*/) { return false; }

    // The window that holds the form's controls; null before it exists.
    virtual wxWindow* GetJanelaFormulario() = 0;
};
