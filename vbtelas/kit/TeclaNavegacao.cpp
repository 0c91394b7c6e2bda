#include "vbtelas/kit/TeclaNavegacao.h"

int ClassificaTeclaNavegacao(const TeclaNavegacao& t) {
    if (!t.teclaPressionada) return TECLA_NAO_TRATADA;
    const uint32_t k = t.tecla;
    // Letters, digits, keypad digits and function keys belong to the
    // shortcut table whatever modifiers are held.
    if ((k >= 48 && k <= 57) || (k >= 65 && k <= 90) || (k >= 96 && k <= 105) ||
        (k >= VK_F1 && k <= VK_F12))
        return TECLA_COMANDO;
    switch (k) {
        case VK_TAB:
            if (t.ctrl) return t.shift ? TECLA_PASTA_ANTERIOR : TECLA_PROXIMA_PASTA;
            return t.shift ? TECLA_CAMPO_ANTERIOR : TECLA_PROXIMO_CAMPO;
        case VK_RETURN:
            if (t.controle == TipoControleFoco::BotaoComando) return TECLA_ACIONA_BOTAO;
            if (t.controle == TipoControleFoco::EditMultiLinha) return TECLA_NAO_TRATADA;
            return t.shift ? TECLA_CAMPO_ANTERIOR : TECLA_PROXIMO_CAMPO;
        case VK_ESCAPE:
            return TECLA_ESC;
        case VK_PRIOR:
            return t.ctrl ? TECLA_PASTA_ANTERIOR : TECLA_CAMPO_ANTERIOR;
        case VK_NEXT:
            return t.ctrl ? TECLA_PROXIMA_PASTA : TECLA_PROXIMO_CAMPO;
        default:
            return TECLA_NAO_TRATADA;
    }
}

bool TeclaMnemonicoMenu(uint32_t tecla, bool ctrl, bool alt) {
    if (!alt || ctrl) return false;
    // Virtual keys: letters are their capitals; 0x60-0x7B are the keypad
    // and F1-F12 (Alt+F4 stays the window's).
    return (tecla >= '0' && tecla <= '9') || (tecla >= 'A' && tecla <= 'Z');
}
