#pragma once
// The combo of the scale model: "" 0, then the scale library's names of
// models 1 and 2.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboBalanca : public CQHComboDispositivo {
public:
    CQHComboBalanca(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    // Asks the names of a scale connection made for the call.
    void Inicializa();
    unsigned long GetModelo() const { return LeSemSinal(); }
    void SetModelo(unsigned long modelo) { SelecionaValor(modelo); }
};
