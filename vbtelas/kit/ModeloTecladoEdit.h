#pragma once
// The typing model of the edits that decide key by key what may be typed:
// every key-down and character goes through ProcessKeys, the parent hears
// of a change after every key whatever the filter did, and the control's
// default handling follows only when the filter let it.

#include "vbtelas/kit/ModeloEdit.h"

class ModeloTecladoEdit : public ModeloEdit {
public:
    // True lets the default handling follow; false: handled or refused.
    virtual bool ProcessKeys(uint32_t mensagem, uint32_t codigo) = 0;

    bool TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) override {
        if (somenteLeitura) return ModeloEdit::TeclaPressionada(tecla, shift, ctrl);
        m_shift = shift;
        m_ctrl = ctrl;
        const bool padrao = ProcessKeys(WM_KEYDOWN, tecla);
        ContaMudanca();
        return padrao && ModeloEdit::TeclaPressionada(tecla, shift, ctrl);
    }
    bool Caractere(uint32_t caractere) override {
        if (somenteLeitura) return true;
        const bool padrao = ProcessKeys(WM_CHAR, caractere);
        ContaMudanca();
        return padrao;
    }

protected:
    bool m_shift = false;
    bool m_ctrl = false;
};
