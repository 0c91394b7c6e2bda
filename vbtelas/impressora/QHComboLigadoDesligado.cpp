/*
 * Fills the on/off combo with nothing selected, so neither state shows until one is set or picked.
 */
#include "vbtelas/impressora/QHComboLigadoDesligado.h"

void CQHComboLigadoDesligado::Inicializa() {
    Preenche(ItensComboDispositivo::LigadoDesligado(), false);
}

int CQHComboLigadoDesligado::GetLigado() const { return LeLigado(); }

void CQHComboLigadoDesligado::SetLigado(int valor) {
    SelecionaValor(static_cast<unsigned long>(valor));
}
