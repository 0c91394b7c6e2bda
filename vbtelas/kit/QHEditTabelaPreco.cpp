/*
 * Ties the price table lookup to the connection object: a read by pointer, a search by typed text
 * and a filtered list go through GetConexoes, and its result code is handed back unchanged.
 */
#include "vbtelas/kit/QHEditTabelaPreco.h"

namespace {
constexpr uint8_t kDetalhe = 1;
}  // namespace

void ModeloEditTabelaPreco::SetTipoProdutoServico(uint8_t tipo) {
    if (tipo == m_tipo) return;
    // Stored before the edit is emptied, so whatever runs during the clearing already sees the new
    // kind.
    m_tipo = tipo;
    SetEstado(Vazio);
    SetTextoJanela("");
    SetStaticText();
}

long ModeloEditTabelaPreco::Le(uint32_t ponteiro, CQHDadosTabelaPreco* r) {
    return GetConexoes()->LeTabelaPreco(ponteiro, r, kDetalhe);
}

long ModeloEditTabelaPreco::Procura(const std::string& texto, CQHDadosTabelaPreco* r, bool) {
    return GetConexoes()->ExisteTabelaPreco(m_tipo, texto, r, kDetalhe);
}

long ModeloEditTabelaPreco::Busca(T_Lista<CQHDadosTabelaPreco>* lista) {
    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    filtro.TipoProdutoServico = m_tipo;
    return GetConexoes()->BuscaTabelasPreco(filtro, lista, kDetalhe);
}
