/*
 * Fills the speed combo with its empty item selected, so GetValor gives 0 until a speed is chosen.
 */
#include "vbtelas/impressora/QHComboBitsPorSegundo.h"

void CQHComboBitsPorSegundo::Inicializa() {
    Preenche(ItensComboDispositivo::BitsPorSegundo(), true);
}

unsigned long CQHComboBitsPorSegundo::GetValor() const { return LeSemSinal(); }

void CQHComboBitsPorSegundo::SetValor(unsigned long valor) { SelecionaValor(valor); }
