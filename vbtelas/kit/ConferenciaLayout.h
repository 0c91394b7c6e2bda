#pragma once
// Measures a window as a user sees it: the window larger than the screen it
// must fit, texts wider than their controls (labels, buttons, check boxes,
// the selection a drop-down shows, grid headers and cells), sibling controls
// drawn over one another, controls outside their parent's client area and
// forms that must scroll. The screen
// tests run it on every window and page at the size of the target screen.

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

// One line per fault found in janela (a top-level window, already shown and
// laid out) and in its shown descendants; empty when the window fits tela.
std::vector<std::string> ConfereLayout(wxWindow* janela, const wxSize& tela);

// Copies what janela shows on the screen to a PNG file; false when the copy
// or the file fails.
bool SalvaCapturaTela(wxWindow* janela, const std::string& arquivo);
