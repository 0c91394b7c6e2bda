#pragma once
// Waiting on the display in a GUI test: what a test sends the display server
// (keys, clicks, a window shown) comes back as events some time later.

#include <wx/app.h>
#include <wx/utils.h>

#include <functional>

// Lets the display answer until `pronto` holds, for at most about two seconds;
// whether it came to hold.
inline bool EsperaTela(const std::function<bool()>& pronto) {
    for (int i = 0; i < 100; ++i) {
        wxTheApp->Yield(true);
        if (pronto()) return true;
        wxMilliSleep(20);
    }
    return pronto();
}
