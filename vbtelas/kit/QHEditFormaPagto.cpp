/*
 * Hands payment form reads, code finds and lists to the data connection and returns its status as
 * received; the list filter stays zeroed.
 */
#include "vbtelas/kit/QHEditFormaPagto.h"

long ModeloEditFormaPagto::Le(uint32_t ponteiro, CQHDadosFormaPagto* r) { return GetConexoes()->LeFormaPagto(ponteiro, r); }

long ModeloEditFormaPagto::Procura(const std::string& texto, CQHDadosFormaPagto* r, bool) {
    return GetConexoes()->ExisteFormaPagto(texto, r);
}

long ModeloEditFormaPagto::Busca(T_Lista<CQHDadosFormaPagto>* lista) {
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    return GetConexoes()->BuscaFormasPagto(filtro, lista);
}
