#pragma once
// The combo of a serial device's parity: "" -1 and the Windows parity codes.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboParidade : public CQHComboDispositivo {
public:
    CQHComboParidade(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    int GetValor() const;
    void SetValor(int valor);
};
