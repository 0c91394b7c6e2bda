#pragma once
// The combo of a serial device's time-out in milliseconds: "" 0, then 300 to 1000.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboTimeout : public CQHComboDispositivo {
public:
    CQHComboTimeout(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    uint16_t GetValor() const;
    void SetValor(uint16_t valor);
};
