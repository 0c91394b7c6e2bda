/*
 * Sends the client model's reads, code finds and lists to the data connection and returns its
 * status unchanged; the list filter is zeroed, with no criterion set.
 */
#include "vbtelas/kit/QHEditCliente.h"

long ModeloEditCliente::Le(uint32_t ponteiro, CQHDadosCliente* r) { return GetConexoes()->LeCliente(ponteiro, r); }

long ModeloEditCliente::Procura(const std::string& texto, CQHDadosCliente* r, bool) {
    return GetConexoes()->ExisteCliente(texto, r);
}

long ModeloEditCliente::Busca(T_Lista<CQHDadosCliente>* lista) {
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    return GetConexoes()->BuscaClientes(filtro, lista);
}
