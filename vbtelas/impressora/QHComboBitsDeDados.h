#pragma once
// The combo of a serial device's data bits: "", 5 to 8.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboBitsDeDados : public CQHComboDispositivo {
public:
    CQHComboBitsDeDados(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    uint16_t GetValor() const;
    void SetValor(uint16_t valor);
};
