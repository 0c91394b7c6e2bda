/*
 * Turns key presses into a shortcut record and displays its name: each key-down goes to
 * LogicaAtalhos::CapturaTecla, which updates m_atalho and tells the control whether to redraw,
 * clear or let the key pass.
 */
#include "vbtelas/cadastros/QHEditAtalho.h"

#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbtelas/cadastros/LogicaAtalhos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/TeclasWx.h"

CQHEditAtalho::CQHEditAtalho(wxWindow* pai, wxWindowID id) : CQHEdit(pai, id) {
    Bind(wxEVT_KEY_DOWN, &CQHEditAtalho::OnTecla, this);
    Bind(wxEVT_CHAR, [](wxKeyEvent&) {});  // the text is only ever the key's name
}

void CQHEditAtalho::SetAtalho(const CQHDadosAtalho& atalho) {
    m_atalho = atalho;
    Escrever();
}

void CQHEditAtalho::Limpar() {
    m_atalho.Limpar();
    ChangeValue(wxString());
}

void CQHEditAtalho::Escrever() {
    // ChangeValue, unlike SetValue, sends no text event, so rewriting the name does not look like
    // typing.
    ChangeValue(TextoParaWx(CQHRotinasAuxiliares::AtalhoToString(&m_atalho)));
}

void CQHEditAtalho::OnTecla(wxKeyEvent& evento) {
    try {
        switch (LogicaAtalhos::CapturaTecla(TeclaDeEventoWx(evento, this), &m_atalho)) {
            case LogicaAtalhos::Captura::Capturada:
                Escrever();
                return;
            case LogicaAtalhos::Captura::Limpa:
                Limpar();
                return;
            case LogicaAtalhos::Captura::Navegacao:
                // Without Skip the key would end here and could no longer move the focus.
                evento.Skip();
                return;
        }
    } catch (...) {
        // The record may be half changed by now, so it is cleared together with the text.
        Limpar();
    }
}
