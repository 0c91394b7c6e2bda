/*
 * Copies the dialog's edited filter back on OK and screens the text of a COO field.
 */
#include "vbnotas/logica/EdicaoFiltroCupons.h"

void CEdicaoFiltroCupons::Confirma() {
    m_edicao.IntegracoesPendentes &= 3;
    m_edicao.ManterFiltro = m_edicao.ManterFiltro ? 1 : 0;
    m_filtro = m_edicao;
}

bool CEdicaoFiltroCupons::AceitaCOO(const std::string& texto) {
    if (texto.size() > static_cast<std::size_t>(kDigitosCOO)) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    // Empty text also gets here and is accepted.
    return true;
}
