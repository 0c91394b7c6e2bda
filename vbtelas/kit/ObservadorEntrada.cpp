/*
 * Follows the mouse buttons and lock keys by looking at wx events before their handlers do. The
 * single filter in g_filtro registers itself when built and leaves when destroyed, so its lifetime
 * is the watching period. The static methods read its two fields, or fall back when there is no
 * filter.
 */
#include "vbtelas/kit/ObservadorEntrada.h"

#include <memory>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/utils.h>

namespace {

class Filtro : public wxEventFilter {
public:
    Filtro() { wxEvtHandler::AddFilter(this); }
    // wx keeps only a pointer to the filter, so it must be taken off the list before the object
    // goes.
    ~Filtro() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& evento) override {
        // Bit 1 is the left button and bit 2 the right: pressing both gives 3, and releasing the
        // left leaves 2. A double click sets the bit too, as it stands for a press.
        const wxEventType tipo = evento.GetEventType();
        if (tipo == wxEVT_LEFT_DOWN || tipo == wxEVT_LEFT_DCLICK)
            botoes |= 1;
        else if (tipo == wxEVT_RIGHT_DOWN || tipo == wxEVT_RIGHT_DCLICK)
            botoes |= 2;
        else if (tipo == wxEVT_LEFT_UP)
            botoes &= ~1;
        else if (tipo == wxEVT_RIGHT_UP)
            botoes &= ~2;
        else if (tipo == wxEVT_KEY_DOWN || tipo == wxEVT_KEY_UP) {
            // A release the program never saw (over another program, under a
            // grab) must not leave a button held for good: a key ends it.
            if (tipo == wxEVT_KEY_DOWN) botoes = 0;
            const int tecla = static_cast<wxKeyEvent&>(evento).GetKeyCode();
            if (tecla == WXK_CAPITAL || tecla == WXK_NUMLOCK || tecla == WXK_SCROLL) ++travas;
        } else if (tipo == wxEVT_ACTIVATE || tipo == wxEVT_ACTIVATE_APP) {
            // Keys pressed while another program had the keyboard.
            ++travas;
        }
        // Event_Skip lets the event go on to its normal handlers; the filter only watches.
        return Event_Skip;
    }

    int botoes = 0;
    uint64_t travas = 0;
};

std::unique_ptr<Filtro> g_filtro;

}  // namespace

void ObservadorEntrada::Instala() {
    if (!g_filtro) g_filtro = std::make_unique<Filtro>();
}

// A later Instala starts with no button held and the count at 0 again.
void ObservadorEntrada::Desinstala() { g_filtro.reset(); }

bool ObservadorEntrada::Instalado() { return g_filtro != nullptr; }

bool ObservadorEntrada::BotaoPressionado() {
    if (g_filtro) return g_filtro->botoes != 0;
    const wxMouseState mouse = wxGetMouseState();
    return mouse.LeftIsDown() || mouse.RightIsDown();
}

uint64_t ObservadorEntrada::MudancasTravas() { return g_filtro ? g_filtro->travas : 0; }
