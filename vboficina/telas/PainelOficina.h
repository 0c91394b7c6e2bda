#pragma once
// What the three object panels share: a two-column grid of labelled rows.

class wxFlexGridSizer;
class wxWindow;

wxFlexGridSizer* GradePainel(wxWindow* painel);
// A label and its control as the grid's next row; the control is returned.
template <class T>
T* LinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo, T* controle);
void AdicionaLinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo,
                         wxWindow* controle);

template <class T>
T* LinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo, T* controle) {
    AdicionaLinhaPainel(painel, grade, rotulo, controle);
    return controle;
}
