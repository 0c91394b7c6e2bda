// VbEnvioPerif, the export program of products for peripherals. Without a display it says so and
// ends.

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "simuladores/envio/VbEnvioApp.h"

int main(int argc, char** argv) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "vbenvioperif: no display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 2;
    }
    wxApp::SetInstance(new CVbEnvioApp(LogicaEnvio::Tipo::Perifericos));
    return wxEntry(argc, argv);
}
