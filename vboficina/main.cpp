// VbOficina, the service-order program. Without a display it says
// so and ends.

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "vboficina/telas/VbOficinaApp.h"

int main(int argc, char** argv) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset, and either one is enough to go on. The test comes before
    // wxWidgets starts, so the message needs no window.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "vboficina: no display (DISPLAY or WAYLAND_DISPLAY); without a screen run: "
                     "xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "vboficina");
        return 2;
    }
    // Must precede wxEntry, which uses the instance already set and deletes it at the end.
    wxApp::SetInstance(new CVbOficinaApp());
    return wxEntry(argc, argv);
}
