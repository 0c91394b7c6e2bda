#pragma once
// The typing model of the time edit (hh:mm:ss); a bad time keeps the focus
// with message 49.

#include <cstdint>

#include "vbtelas/kit/ModeloEditMascara.h"

inline constexpr int32_t MENSAGEM_HORA_INVALIDA = 49;

class ModeloEditHora : public ModeloEditMascara {
public:
    ModeloEditHora() { ModeloEditMascara::SetMascara("##:##:##"); }

    unsigned long GetHoraComoNumero() const;
    void SetHora(unsigned long hora);
    bool HoraOK() const;
    ResultadoFoco PerdeFoco(DestinoFoco destino, bool tab) override;
};
