#pragma once
// The kit's own tab order, without windows: a container (dialog, view or tab
// page) offers its focus stops in order (enabled, shown, focusable
// controls; a tab control is one stop whose pages are containers). The
// walks of the dialog bases and tab pages run over it; the wx layer wraps
// windows in NoFoco and gives the focus to the stop that comes back.

#include <vector>

class CQHPastas;

class NoFoco {
public:
    virtual ~NoFoco() = default;
    // Of a container: its stops in tab order.
    virtual std::vector<NoFoco*> Paradas() = 0;
    // Of a tab control: its page rules and the container of page i.
    virtual CQHPastas* Pastas() { return nullptr; }
    virtual NoFoco* Pagina(int /*indice*/) { return nullptr; }
    // Of a tab page: the tab control that holds it (none for a dialog).
    virtual NoFoco* ControlePastas() { return nullptr; }
    // Of a tab control: the container it is a stop of.
    virtual NoFoco* Container() { return nullptr; }
};

namespace navegacao {

// The stop after (before) atual in the container, wrapping around; the
// first (last) stop when atual is not one of them; none without stops.
NoFoco* ProximaParada(NoFoco* container, NoFoco* atual, bool anterior);

// Places the focus on alvo, descending into tab controls: forward the
// first enabled page and its first stop, backward the last enabled page
// and its last stop. Returns the stop to focus.
NoFoco* AplicarFocus(NoFoco* alvo, bool anterior);

// Tab, Enter, PgDn in a dialog: the next (previous) stop after the focus.
NoFoco* TrocarFocoDialogo(NoFoco* dialogo, NoFoco* foco, bool anterior);

// The same inside a tab page: off its last (first) stop the next (previous)
// enabled page, or, with none left, the stop after (before) the tab control
// in its container.
NoFoco* TrocarFocoPagina(NoFoco* pagina, NoFoco* foco, bool anterior);

}  // namespace navegacao
