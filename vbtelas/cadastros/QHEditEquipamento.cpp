/*
 * Connects the equipment look-up to the shared connection, handing each query on and returning its
 * status unchanged.
 */
#include "vbtelas/cadastros/QHEditEquipamento.h"

#include "vbnucleo/registros/QHFiltrosVelmo.h"

long ModeloEditEquipamento::Le(uint32_t ponteiro, CQHDadosEquipamento* r) {
    return GetConexoes()->LeEquipamento(ponteiro, r);
}

// The unnamed flag is ignored: the search is the same whether or not it serves to set the
// position.
long ModeloEditEquipamento::Procura(const std::string& texto, CQHDadosEquipamento* r, bool) {
    return GetConexoes()->ExisteEquipamento(texto, r);
}

long ModeloEditEquipamento::Busca(T_Lista<CQHDadosEquipamento>* lista) {
    // Value-initialised, so every filter field starts at zero.
    const _REG_QH_FILTRO_EQUIPAMENTOPS filtro{};
    return GetConexoes()->BuscaEquipamentos(filtro, lista);
}
