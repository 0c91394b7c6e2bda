#pragma once
// Labels, buttons, check boxes and radio buttons placed at the sizes of
// their screens in dialog units keep the width of the font they had when
// sized: under GTK a font set afterwards changes neither their size nor,
// until the window is on the screen, their best size. Once the window shows,
// each one smaller than its best size grows to it (in place), and the
// window grows to hold them.

class wxWindow;

// Grows the controls of janela and of its child windows (tab pages too);
// true when any grew.
bool AjustaRotulos(wxWindow* janela);

// The controls AjustaRotulos looks after.
bool EhControleRotulado(const wxWindow* janela);

// The width a top-level window needs for its whole title in a window
// manager's title bar: the title in the bold GUI font, beside the bar's
// icon and buttons; 0 without a title.
int LarguraTitulo(const wxWindow* janela);

// Widens a top-level window narrower than its title needs (a title cut to
// "Usuári...trl+M)" by the window manager); true when it grew.
bool AlargaParaTitulo(wxWindow* janela);
