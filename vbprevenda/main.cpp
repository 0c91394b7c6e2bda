// VbPreVenda, the pre-sale program ("PV - Pré-Vendas"). Without a display it says so and ends.

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "vbprevenda/telas/VbPreVendaApp.h"

int main(int argc, char** argv) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "vbprevenda: no display (DISPLAY or WAYLAND_DISPLAY); without a screen run: "
                     "xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "vbprevenda");
        return 2;
    }
    wxApp::SetInstance(new CVbPreVendaApp());
    return wxEntry(argc, argv);
}
