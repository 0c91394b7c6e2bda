#pragma once
// GTK looks an entry's password character up again (a style look-up and a
// text layout) each time the entry's style changes: at every focus change and
// at every frame of its focus animation. An entry that shows its text never
// draws that character, so the one GTK found at its creation is kept for good.

class wxTextCtrl;

// Keeps the character of a single-line edit that shows its text; a password
// edit's stays GTK's choice, which follows its font.
void FixaCaractereOculto(wxTextCtrl& edit);
