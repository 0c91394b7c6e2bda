/*
 * Turns a wx key event and the focused window into the TeclaNavegacao record that the key filter
 * classifies. TeclaDeEventoWx is the entry: it translates the key code, copies the modifiers and
 * finds the kind of control by its runtime class. EnterEm then works on the finished record, so it
 * sees only virtual keys.
 */
#include "vbtelas/kit/TeclasWx.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/event.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

uint32_t TeclaVirtualDeWx(int k) {
    // Small letters fold into capitals, since a virtual key has one code per letter: 'a' gives
    // 0x41.
    if (k >= 'a' && k <= 'z') return static_cast<uint32_t>(k - 'a' + 'A');
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) return static_cast<uint32_t>(k);
    // Both code ranges run without gaps, so the offset carries over: F3 is 0x70 + 2 = 0x72.
    if (k >= WXK_F1 && k <= WXK_F24) return 0x70 + static_cast<uint32_t>(k - WXK_F1);
    if (k >= WXK_NUMPAD0 && k <= WXK_NUMPAD9) return 0x60 + static_cast<uint32_t>(k - WXK_NUMPAD0);
    switch (k) {
        case WXK_BACK: return 0x08;
        case WXK_TAB: case WXK_NUMPAD_TAB: return VK_TAB;
        case WXK_RETURN: case WXK_NUMPAD_ENTER: return VK_RETURN;
        case WXK_ESCAPE: return VK_ESCAPE;
        case WXK_SPACE: case WXK_NUMPAD_SPACE: return 0x20;
        case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return VK_PRIOR;
        case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return VK_NEXT;
        case WXK_END: case WXK_NUMPAD_END: return 0x23;
        case WXK_HOME: case WXK_NUMPAD_HOME: return 0x24;
        case WXK_LEFT: case WXK_NUMPAD_LEFT: return 0x25;
        case WXK_UP: case WXK_NUMPAD_UP: return 0x26;
        case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return 0x27;
        case WXK_DOWN: case WXK_NUMPAD_DOWN: return 0x28;
        case WXK_INSERT: case WXK_NUMPAD_INSERT: return 0x2D;
        case WXK_DELETE: case WXK_NUMPAD_DELETE: return 0x2E;
        case WXK_SHIFT: return 0x10;
        case WXK_CONTROL: return 0x11;
        case WXK_ALT: return 0x12;
        case WXK_PAUSE: return 0x13;
        case WXK_CAPITAL: return 0x14;
        case WXK_NUMPAD_MULTIPLY: case WXK_MULTIPLY: return 0x6A;
        case WXK_NUMPAD_ADD: case WXK_ADD: return 0x6B;
        case WXK_NUMPAD_SEPARATOR: case WXK_SEPARATOR: return 0x6C;
        case WXK_NUMPAD_SUBTRACT: case WXK_SUBTRACT: return VK_SUBTRACT;
        case WXK_NUMPAD_DECIMAL: case WXK_DECIMAL: return 0x6E;
        case WXK_NUMPAD_DIVIDE: case WXK_DIVIDE: return 0x6F;
        case WXK_NUMLOCK: return 0x90;
        case WXK_SCROLL: return 0x91;
        case '-': return 0xBD;
        // Both characters belong to one virtual key, so they share a code.
        case '=': case '+': return 0xBB;
        case ',': return 0xBC;
        case '.': return 0xBE;
        // 0 lies in none of the filter's ranges, so such a key ends as TECLA_NAO_TRATADA.
        default: return 0;
    }
}

// A toggle is excluded explicitly, in case its class also derives from wxButton; the filter then
// lets Enter move on from it. A null window gives false.
bool EhBotaoComando(const wxWindow* janela) {
    return janela && dynamic_cast<const wxButton*>(janela) != nullptr &&
           dynamic_cast<const wxToggleButton*>(janela) == nullptr;
}

bool EhEditMultiLinha(const wxWindow* janela) {
    // The cast of a null window gives null, so no separate check is needed.
    auto* texto = dynamic_cast<const wxTextCtrl*>(janela);
    return texto && texto->HasFlag(wxTE_MULTILINE) && texto->HasFlag(wxTE_PROCESS_ENTER);
}

TipoControleFoco TipoDoControle(const wxWindow* janela) {
    if (EhBotaoComando(janela)) return TipoControleFoco::BotaoComando;
    if (dynamic_cast<const wxCheckBox*>(janela) || dynamic_cast<const wxRadioButton*>(janela))
        return TipoControleFoco::MarcaOuOpcao;
    if (EhEditMultiLinha(janela)) return TipoControleFoco::EditMultiLinha;
    // No focus at all ends here too, as does a multi-line edit without wxTE_PROCESS_ENTER; in both
    // cases Enter moves to the next field.
    return TipoControleFoco::Outro;
}

TeclaNavegacao TeclaDeEventoWx(const wxKeyEvent& evento, const wxWindow* foco) {
    TeclaNavegacao t;
    const wxEventType tipo = evento.GetEventType();
    // Other key events, such as a key-up, still fill the record but are marked so that the filter
    // ignores them.
    t.teclaPressionada = tipo == wxEVT_CHAR_HOOK || tipo == wxEVT_KEY_DOWN;
    t.tecla = TeclaVirtualDeWx(evento.GetKeyCode());
    t.shift = evento.ShiftDown();
    t.ctrl = evento.ControlDown();
    t.alt = evento.AltDown();
    t.controle = TipoDoControle(foco);
    return t;
}

bool EnterEm(const TeclaNavegacao& tecla, const wxWindow* foco, const wxWindow* janela) {
    if (!tecla.teclaPressionada || tecla.tecla != VK_RETURN || tecla.shift || tecla.ctrl ||
        tecla.alt || !janela)
        return false;
    // Climbs from the focused window through its parents, so the window itself and any depth of
    // children count. Without a focus the loop does not run and the result is false.
    for (const wxWindow* j = foco; j; j = j->GetParent())
        if (j == janela) return true;
    return false;
}
