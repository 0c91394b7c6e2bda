#pragma once
// ObservadorEntrada: what the program's own input events say about the
// keyboard and the mouse, so that a focus change or an idle turn need not ask
// the display server (on X each such question is a round trip). Once
// installed (InicializaKit), it watches every event the program handles:
// whether the left or right button is held down on one of its windows, and a
// count that moves at every lock key and every activation, after which the
// lock keys' states must be read again. Without it the callers ask the server
// as before.

#include <cstdint>

class ObservadorEntrada {
public:
    // Starts watching; once per process, on the UI thread, after wx started.
    static void Instala();
    static void Desinstala();
    static bool Instalado();
    // Left or right button held down; asks the server when not installed.
    static bool BotaoPressionado();
    // Moves when a lock key may have changed state; constant when not
    // installed.
    static uint64_t MudancasTravas();
};
