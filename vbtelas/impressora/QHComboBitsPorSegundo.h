#pragma once
// The combo of a serial device's bits per second: "" 0, then 110 to 256000.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboBitsPorSegundo : public CQHComboDispositivo {
public:
    CQHComboBitsPorSegundo(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    unsigned long GetValor() const;
    void SetValor(unsigned long valor);
};
