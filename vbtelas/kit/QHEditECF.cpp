/*
 * Reads a fiscal printer by pointer, finds one by code and lists them for the lookup. Only the
 * lookup's list takes m_filial as a filter; the find by code goes through a list asked for without
 * a branch.
 */
#include "vbtelas/kit/QHEditECF.h"

namespace {
constexpr uint8_t kDetalhe = 1;
}  // namespace

long ModeloEditECF::Le(uint32_t ponteiro, CQHDadosEmissorECF* r) {
    return GetConexoes()->LeEmissorECF(ponteiro, r, kDetalhe);
}

long ModeloEditECF::Procura(const std::string& texto, CQHDadosEmissorECF* r, bool) {
    // The printer filter carries no code: the list is searched here.
    *r = CQHDadosEmissorECF();
    const std::string codigo = texto.substr(0, 10);
    _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
    T_Lista<CQHDadosEmissorECF> lista;
    if (GetConexoes()->BuscaEmissorECF(filtro, &lista, kDetalhe) < 0) return 0;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        if (lista.GetRef(i).GetCodigo() == codigo) {
            *r = lista.GetRef(i);
            break;
        }
    }
    // Found or not, the status is 0: a miss shows only in the record, emptied at the start.
    return 0;
}

long ModeloEditECF::Busca(T_Lista<CQHDadosEmissorECF>* lista) {
    _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
    filtro.PonteiroFilial = m_filial;
    return GetConexoes()->BuscaEmissorECF(filtro, lista, kDetalhe);
}
