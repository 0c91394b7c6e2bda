#pragma once
// CQHEditAtalho: the capture edit of the shortcut settings. A key-down of a
// letter, digit, keypad digit or F1-F12 becomes the edited record's key
// with the modifiers held; any other key but navigation clears it.

#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbtelas/kit/QHEdit.h"

class CQHEditAtalho : public CQHEdit {
public:
    CQHEditAtalho(wxWindow* pai, wxWindowID id);

    void SetAtalho(const CQHDadosAtalho& atalho);
    CQHDadosAtalho GetAtalho() const { return m_atalho; }
    void Limpar();
    void Escrever();

private:
    void OnTecla(wxKeyEvent& evento);

    CQHDadosAtalho m_atalho;
};
