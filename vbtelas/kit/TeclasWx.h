#pragma once
// The one place where wx key codes become Win32 virtual-key codes, and where a
// wx key event and the focused window become the kit's key record.

#include <cstdint>

#include "vbtelas/kit/TeclaNavegacao.h"

class wxKeyEvent;
class wxWindow;

// The Win32 virtual key of a wx key code; 0 for a key with none.
uint32_t TeclaVirtualDeWx(int codigoWx);

// Push button (wxButton, not a toggle), check box or radio button, a
// multi-line text control that takes Enter (wxTE_MULTILINE with
// wxTE_PROCESS_ENTER, as ES_WANTRETURN), or any other window.
TipoControleFoco TipoDoControle(const wxWindow* janela);
bool EhBotaoComando(const wxWindow* janela);
bool EhEditMultiLinha(const wxWindow* janela);

// Enter without Shift, Ctrl or Alt pressed while the focus is in `janela`
// or one of its children (a grid takes the focus in an inner window).
bool EnterEm(const TeclaNavegacao& tecla, const wxWindow* foco, const wxWindow* janela);

// A key-down event with the window that has the focus.
TeclaNavegacao TeclaDeEventoWx(const wxKeyEvent& evento, const wxWindow* foco);
