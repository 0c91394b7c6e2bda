/*
 * Fills the parity combo with its empty item selected, and reads signed because that item is -1.
 */
#include "vbtelas/impressora/QHComboParidade.h"

void CQHComboParidade::Inicializa() { Preenche(ItensComboDispositivo::Paridade(), true); }

int CQHComboParidade::GetValor() const { return LeComSinal(); }

void CQHComboParidade::SetValor(int valor) { SelecionaValor(static_cast<unsigned long>(valor)); }
