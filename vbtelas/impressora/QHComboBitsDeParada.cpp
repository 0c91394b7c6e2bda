/*
 * Fills the stop-bits combo with its empty item selected, and reads signed because that item is
 * -1.
 */
#include "vbtelas/impressora/QHComboBitsDeParada.h"

void CQHComboBitsDeParada::Inicializa() { Preenche(ItensComboDispositivo::BitsDeParada(), true); }

int CQHComboBitsDeParada::GetValor() const { return LeComSinal(); }

void CQHComboBitsDeParada::SetValor(int valor) {
    SelecionaValor(static_cast<unsigned long>(valor));
}
