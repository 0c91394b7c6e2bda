/*
 * Supplies the part of the edit that depends on the kind: m_tipo goes into the code search and
 * into the filter of the look-up list, while a read by pointer sends no kind.
 */
#include "vbtelas/cadastros/QHEditMarcaModelo.h"

#include "vbnucleo/registros/QHFiltrosVelmo.h"

void ModeloEditMarcaModelo::SetTipoMarcaModelo(uint8_t tipo) {
    if (tipo == m_tipo) return;
    m_tipo = tipo;
    SetEstado(Vazio);
    SetTextoJanela("");
    SetStaticText();
}

long ModeloEditMarcaModelo::Le(uint32_t ponteiro, CQHDadosMarcaModelo* r) {
    return GetConexoes()->LeMarcaModelo(ponteiro, r);
}

long ModeloEditMarcaModelo::Procura(const std::string& texto, CQHDadosMarcaModelo* r, bool) {
    return GetConexoes()->ExisteMarcaModelo(m_tipo, texto, r);
}

long ModeloEditMarcaModelo::Busca(T_Lista<CQHDadosMarcaModelo>* lista) {
    _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
    filtro.Tipos = m_tipo;
    return GetConexoes()->BuscaMarcaModelo(filtro, lista);
}
