#pragma once
// Runs a reaction to an edit losing the focus after the edit's own check of
// what was typed, which the edit itself queues on that event: the reaction
// is queued behind it. It is queued on its owner (the dialog, or the view
// whose members it uses), so it goes with the owner when the owner is
// destroyed first, as when the window closes with the focus in the edit.

#include <wx/event.h>

#include <utility>

template <class F>
void AposSaidaDoEdit(wxEvtHandler* dono, F reacao) {
    dono->CallAfter(
        [dono, reacao = std::move(reacao)]() mutable { dono->CallAfter(std::move(reacao)); });
}
