/*
 * Fills the data-bits combo with its first item selected, and reads and selects values as 16-bit
 * numbers.
 */
#include "vbtelas/impressora/QHComboBitsDeDados.h"

void CQHComboBitsDeDados::Inicializa() { Preenche(ItensComboDispositivo::BitsDeDados(), true); }

uint16_t CQHComboBitsDeDados::GetValor() const { return static_cast<uint16_t>(LeSemSinal()); }

void CQHComboBitsDeDados::SetValor(uint16_t valor) { SelecionaValor(valor, true); }
