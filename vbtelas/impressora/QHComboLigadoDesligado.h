#pragma once
// The combo of a serial device's on/off: "Ligado" 1, "Desligado" 0; nothing selected after filling.

#include <cstdint>

#include "vbtelas/impressora/QHComboDispositivo.h"

class CQHComboLigadoDesligado : public CQHComboDispositivo {
public:
    CQHComboLigadoDesligado(wxWindow* pai, wxWindowID id) : CQHComboDispositivo(pai, id) {}

    void Inicializa();
    int GetLigado() const;
    void SetLigado(int valor);
};
