#pragma once
// The combo of the machine's serial ports (CQHAcessoRegistry::GetPortasCOM),
// each with item data 0; nothing selected after filling. A stored port is
// reselected by its exact name first (ItensComboDispositivo::IndiceDoTexto).

#include <string>
#include <vector>

#include "vbtelas/kit/QHComboBox.h"

class CQHComboPortaCOM : public CQHComboBox {
public:
    CQHComboPortaCOM(wxWindow* pai, wxWindowID id) : CQHComboBox(pai, id) {}

    void Inicializa();
    // Adds a choice after the ports (the non-fiscal printer's "USB").
    void AdicionaPorta(const std::string& nome);
    std::string GetPorta() const;
    // Selects the port of that text, or clears the selection.
    void SetPorta(const std::string& texto);
    // The scale's one-byte number of the shown port (porta_serie); 0 none.
    int GetNumeroPortaCom() const;
    // Selects the port whose number is n, or clears the selection.
    void SetNumeroPortaCom(int numero);

private:
    std::vector<std::string> m_portas;
};
