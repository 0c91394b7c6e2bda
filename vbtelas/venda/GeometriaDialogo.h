#pragma once
// Places the controls of the till's dialogs at the positions of their
// screens, given in dialog units, and makes their fonts.

#include <map>
#include <string>

#include <wx/font.h>
#include <wx/window.h>

// GTK's default font makes dialog units about a third wider than the
// design's: a dialog that no longer fits the till's 800x600 screen scales its
// layout down, in percent of the converted units on each axis.
struct EscalaDialogo {
    int x = 100;
    int y = 100;
};

// The rectangle x, y, cx, cy in dialog units, in pixels of the dialog, at
// the dialog's scale.
inline wxRect RetanguloDlg(wxWindow* dialogo, int x, int y, int cx, int cy,
                           EscalaDialogo e = {}) {
    const wxPoint p = dialogo->ConvertDialogToPixels(wxPoint(x, y));
    const wxSize s = dialogo->ConvertDialogToPixels(wxSize(cx, cy));
    return wxRect(p.x * e.x / 100, p.y * e.y / 100, s.x * e.x / 100, s.y * e.y / 100);
}

// The font of a pixel height, made by `cria` once per height and kept for
// the process (the UI thread's alone): wx finds a pixel height's point size
// by loading the font at one size after another and measuring each, and the
// till's screens ask for the same few heights again and again.
template <class Cria>
wxFont FonteDeAltura(std::map<int, wxFont>& feitas, int altura, Cria cria) {
    auto it = feitas.find(altura);
    if (it == feitas.end()) it = feitas.emplace(altura, cria()).first;
    return it->second;
}

// "Arial" of that height in logical units, default weight.
inline wxFont FonteArial(int altura) {
    // Never destroyed: fonts outlive the toolkit's end otherwise.
    static auto* const feitas = new std::map<int, wxFont>;
    return FonteDeAltura(*feitas, altura, [altura] {
        return wxFont(wxSize(0, altura), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                      wxFONTWEIGHT_NORMAL, false, "Arial");
    });
}
