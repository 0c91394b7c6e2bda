#pragma once
// Places the controls of the till's dialogs at the positions of their
// screens, given in dialog units, and makes their fonts.

#include <string>

#include <wx/font.h>
#include <wx/window.h>

// The rectangle x, y, cx, cy in dialog units, in pixels of the dialog.
inline wxRect RetanguloDlg(wxWindow* dialogo, int x, int y, int cx, int cy) {
    const wxPoint p = dialogo->ConvertDialogToPixels(wxPoint(x, y));
    const wxSize s = dialogo->ConvertDialogToPixels(wxSize(cx, cy));
    return wxRect(p, s);
}

// "Arial" of that height in logical units, default weight.
inline wxFont FonteArial(int altura) {
    return wxFont(wxSize(0, altura), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                  false, "Arial");
}
