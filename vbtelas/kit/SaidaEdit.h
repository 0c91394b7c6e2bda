#pragma once
// Runs a dialog's reaction to an edit losing the focus after the edit's own
// check of what was typed, which the edit itself queues on that event: the
// reaction is queued behind it.

#include <wx/window.h>

#include <utility>

template <class F>
void AposSaidaDoEdit(wxWindow* dialogo, F reacao) {
    dialogo->CallAfter(
        [dialogo, reacao = std::move(reacao)]() mutable { dialogo->CallAfter(std::move(reacao)); });
}
