#pragma once
// Screen tests drive a modal dialog from inside its own loop: find the
// modal dialog on top, press Esc on it, and run steps on the next one that
// opens, polling on a short timer so the dialog's own timers still run.

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>

inline wxDialog* DialogoModal() {
    wxDialog* achado = nullptr;
    for (wxWindow* j : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(j); d && d->IsModal()) achado = d;
    return achado;
}

inline void Esc(wxWindow* janela) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = WXK_ESCAPE;
    wxWindow* foco = wxWindow::FindFocus();
    if (!foco || wxGetTopLevelParent(foco) != janela) foco = janela;
    e.SetEventObject(foco);
    foco->GetEventHandler()->ProcessEvent(e);
}

// Runs f from a short one-shot timer. Posting again at once would keep wx
// in its pending-event loop for ever, so no timer could fire.
inline void Depois(std::function<void()> f) {
    auto* t = new wxTimer();
    t->Bind(wxEVT_TIMER, [t, f](wxTimerEvent&) {
        wxTheApp->CallAfter([t] { delete t; });
        f();
    });
    t->StartOnce(10);
}

// Once the next modal dialog runs: passos on it, then Esc (when still open).
// A dialog for which passa answers true is waited past.
inline void NoProximoDialogo(std::function<void(wxDialog&)> passos,
                             std::function<bool(wxDialog*)> passa = {}) {
    wxTheApp->CallAfter([passos, passa] {
        wxDialog* d = DialogoModal();
        if (!d || (passa && passa(d))) {
            Depois([passos, passa] { NoProximoDialogo(passos, passa); });
            return;
        }
        if (passos) passos(*d);
        if (d->IsModal()) Esc(d);
    });
}
