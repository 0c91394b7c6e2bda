#pragma once
// The time edit (hh:mm:ss) over ModeloEditHora; a bad time shows message
// 49 and keeps the focus.

#include <memory>

#include "vbtelas/kit/ModeloEditHora.h"
#include "vbtelas/kit/QHEditMascara.h"

class CQHEditHora : public CQHEditMascara {
public:
    CQHEditHora(wxWindow* pai, wxWindowID id, long estilo = 0)
        : CQHEditMascara(pai, id, estilo, std::make_unique<ModeloEditHora>()) {}

    ModeloEditHora& Hora() { return static_cast<ModeloEditHora&>(Modelo()); }
    unsigned long GetHoraComoNumero() {
        Sincroniza();
        return Hora().GetHoraComoNumero();
    }
    void SetHora(unsigned long hora) {
        Hora().SetHora(hora);
        Aplica();
    }
    bool HoraOK() {
        Sincroniza();
        return Hora().HoraOK();
    }
};
