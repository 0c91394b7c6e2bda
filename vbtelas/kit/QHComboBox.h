#pragma once
// The combo box whose items each carry a number (a record position or a
// code) next to their text, with the look-up from that number back to the
// item, and a routine base to read data itself.

#include <cstdint>
#include <string>

#include <wx/combobox.h>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHComboBox : public wxComboBox, public CQHBaseParaRotinas {
public:
    CQHComboBox(wxWindow* pai, wxWindowID id, long estilo = wxCB_READONLY);
    ~CQHComboBox() override;

    // Appends an item with its number; returns its index.
    int AdicionaItem(const std::string& texto, unsigned long dado);
    unsigned long GetDadoItem(int indice) const;
    // The first item, from index 0, whose number equals the value; -1 none.
    int GetItemIndex(unsigned long dado) const;
};
