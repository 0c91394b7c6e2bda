#include "vbtelas/venda/ModeloFuncaoAdmTef.h"

bool ModeloFuncaoAdmTef::Escolhe(int controle) {
    // A disabled or hidden button cannot be pressed; a stray event chooses
    // nothing.
    if (controle == IDC_CIELO_REDECARD && CieloRedecardHabilitado()) {
        m_escolhido = 1;
        return true;
    }
    if (controle == IDC_TECBAN && TecbanVisivel() && TecbanHabilitado()) {
        m_escolhido = 2;
        return true;
    }
    return false;
}
