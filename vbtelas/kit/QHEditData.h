/*
 * Offers the date model through window calls. Setting a date changes the model and then applies it
 * to the window; reading or checking one syncs first, so the answer is for the text now on screen.
 */
#pragma once
// The date edit (dd/mm/yyyy or mm/yyyy) over ModeloEditData; a bad date
// shows message 109 and keeps the focus.

#include <memory>

#include "vbtelas/kit/ModeloEditData.h"
#include "vbtelas/kit/QHEditMascara.h"

class CQHEditData : public CQHEditMascara {
public:
    CQHEditData(wxWindow* pai, wxWindowID id, long estilo = 0)
        : CQHEditMascara(pai, id, estilo, std::make_unique<ModeloEditData>()) {}

    // The cast holds because the constructor gives the edit a ModeloEditData.
    ModeloEditData& Data() { return static_cast<ModeloEditData&>(Modelo()); }
    void SetTipoData(int tipo) {
        Data().SetTipoData(tipo);
        Aplica();
    }
    unsigned long GetDataComoNumero() {
        Sincroniza();
        return Data().GetDataComoNumero();
    }
    void SetData(unsigned long data) {
        Data().SetData(data);
        Aplica();
    }
    void SetHoje() {
        Data().SetHoje();
        Aplica();
    }
    // The limits go to the model alone; the text shown is not refreshed.
    void SetPeriodo(unsigned long inicio, unsigned long fim) { Data().SetPeriodo(inicio, fim); }
    bool DataOK() {
        Sincroniza();
        return Data().DataOK();
    }
};
