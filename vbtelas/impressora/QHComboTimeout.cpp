/*
 * Fills the time-out list and turns its selection into a 16-bit value and back.
 */
#include "vbtelas/impressora/QHComboTimeout.h"

void CQHComboTimeout::Inicializa() { Preenche(ItensComboDispositivo::Timeout(), true); }

uint16_t CQHComboTimeout::GetValor() const { return static_cast<uint16_t>(LeSemSinal()); }

void CQHComboTimeout::SetValor(uint16_t valor) { SelecionaValor(valor, true); }
