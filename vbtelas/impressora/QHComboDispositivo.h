#pragma once
// Base of the serial-device combos: a drop-down list filled from a fixed
// table of choices (ItensComboDispositivo), read and selected by the table's
// rules. Each derived combo names its table and its read and write.

#include "vbtelas/impressora/ItensComboDispositivo.h"
#include "vbtelas/kit/QHComboBox.h"

class CQHComboDispositivo : public CQHComboBox {
public:
    CQHComboDispositivo(wxWindow* pai, wxWindowID id);

protected:
    // Empties the list and fills it; selects the first item when asked.
    void Preenche(ItensComboDispositivo::Itens itens, bool selecionaPrimeiro);
    unsigned long LeSemSinal() const;
    int LeComSinal() const;
    int LeLigado() const;
    // Selects the item of that value; nothing changes when none has it.
    void SelecionaValor(unsigned long valor, bool dezesseisBits = false);

private:
    ItensComboDispositivo::Itens m_itens;
};
