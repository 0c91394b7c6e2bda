/*
 * Looks up salespeople through the connection, under a branch setting that decides whether a
 * lookup may run at all and which records are accepted. Changing that setting drops the current
 * choice.
 */
#include "vbtelas/kit/QHEditVendedor.h"

void ModeloEditVendedor::SetFilial(uint32_t ponteiroFilial, bool todasFiliais) {
    if (ponteiroFilial == m_filial && todasFiliais == m_todas) return;
    m_filial = ponteiroFilial;
    m_todas = todasFiliais;
    SetEstado(Vazio);
    SetTextoJanela("");
    SetStaticText();
}

long ModeloEditVendedor::Le(uint32_t ponteiro, CQHDadosVendedor* r) {
    return GetConexoes()->LeVendedor(ponteiro, r);
}

// The branch is not part of this query; the comparison with the record's branch is in Aceita.
long ModeloEditVendedor::Procura(const std::string& texto, CQHDadosVendedor* r, bool) {
    if (!ComFilial()) {
        *r = CQHDadosVendedor();
        return 0;
    }
    return GetConexoes()->ExisteVendedor(texto, r);
}

bool ModeloEditVendedor::Aceita(const CQHDadosVendedor& r) {
    if (r.GetPonteiroVendedor() == 0) return false;
    // A zero on either side matches: with m_filial 5, branches 5 and 0 pass and 7 is refused.
    return m_filial == 0 || r.GetPonteiroFilial() == 0 || r.GetPonteiroFilial() == m_filial;
}

long ModeloEditVendedor::Busca(T_Lista<CQHDadosVendedor>* lista) {
    _REG_QH_FILTRO_VENDEDORPS filtro{};
    filtro.PonteiroFilial = m_filial;
    return GetConexoes()->BuscaVendedores(filtro, lista);
}

bool ModeloEditVendedor::PodeConsultar() {
    if (ComFilial()) return true;
    MostraMensagem(nullptr, 102, MB_OK | MB_ICONWARNING);
    return false;
}
