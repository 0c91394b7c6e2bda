/*
 * Builds the set of a company's branches at server start and answers whether a branch belongs to
 * it. OnInicializa lets the base class start first, fetches the branches through the data facade,
 * sizes the buckets from their number and adds each position. CMapaFiliais hashes a position to a
 * bucket and searches that bucket linearly.
 */
#include "vbnucleo/servidor/ServidorDocumentos.h"

#include <algorithm>
#include <cstring>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// Branch positions are small consecutive numbers: the low bits spread them.
uint32_t Balde(uint32_t filial, size_t baldes) {
    // The shift binds tighter than the xor: with 6 buckets, 30 gives 30 >> 4 = 1, then 1 ^ 30 =
    // 31, and 31 % 6 = 1. baldes must not be 0.
    return static_cast<uint32_t>((filial >> 4 ^ filial) % baldes);
}

}  // namespace

void CMapaFiliais::InitHashTable(uint32_t baldes) {
    m_baldes.assign(std::max<uint32_t>(baldes, 1), {});
    m_quantidade = 0;
}

void CMapaFiliais::SetAt(uint32_t filial) {
    // A set never sized, or emptied by RemoveAll, has no buckets, and the modulo in Balde would
    // divide by zero.
    if (m_baldes.empty()) InitHashTable(17);
    std::vector<uint32_t>& balde = m_baldes[Balde(filial, m_baldes.size())];
    if (std::find(balde.begin(), balde.end(), filial) != balde.end()) return;
    balde.push_back(filial);
    ++m_quantidade;
}

bool CMapaFiliais::Existe(uint32_t filial) const {
    if (m_baldes.empty()) return false;
    const std::vector<uint32_t>& balde = m_baldes[Balde(filial, m_baldes.size())];
    return std::find(balde.begin(), balde.end(), filial) != balde.end();
}

void CMapaFiliais::RemoveAll() {
    m_baldes.clear();
    m_quantidade = 0;
}

CServidorDocumentos::~CServidorDocumentos() { Finaliza(); }

long CServidorDocumentos::OnInicializa() {
    if (const long r = CServidor::OnInicializa(); r < 0) return r;
    // Cleared before the search, so a failing restart cannot keep the branches of the previous
    // start.
    MapaFiliais.RemoveAll();

    _REG_QH_FILTRO_FILIALPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    T_Lista<CQHDadosFilial> filiais;
    const long status = GetConexoes()->BuscaFiliais(filtro, &filiais);
    if (status < 0) return status;

    const int n = filiais.GetQuantidade();
    if (n > 0) {
        MapaFiliais.InitHashTable(BaldesParaFiliais(static_cast<uint32_t>(n)));
        for (int i = 0; i < n; ++i) MapaFiliais.SetAt(filiais.GetRef(i).GetPonteiroFilial());
    }
    return status;
}

long CServidorDocumentos::OnFinaliza() {
    CServidor::OnFinaliza();
    return 0;
}
