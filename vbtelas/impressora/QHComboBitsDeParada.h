#pragma once
// The combo of a serial device's stop bits: "" -1, "1" 0, "1.5" 1, "2" 2 (Windows codes).

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboBitsDeParada : public CQHComboDispositivo {
public:
    CQHComboBitsDeParada(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    int GetValor() const;
    void SetValor(int valor);
};
