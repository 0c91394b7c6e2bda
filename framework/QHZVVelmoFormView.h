#pragma once
// CQHZVVelmoFormView: the form view of the programs with a company session.
// With no company open every control of the form and of its pages but a
// Cancel button (id 2) is disabled at each idle update; the company opened
// (notice 10) enables them all again.

#include "framework/QHZVFCFormView.h"

class CQHZVVelmoFormView : public CQHZVFCFormView {
public:
    CQHZVVelmoFormView() = default;

    void OnUpdateAviso(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso) override;
    // Company closed: the rule decides every control; open: nothing here.
    bool AtualizaControle(wxUpdateUIEvent& evento) override;

    // True while the program's application information has a company.
    virtual bool EmpresaAberta() const;
    // Enables every control of the form and of its pages.
    void HabilitaControles();
};
