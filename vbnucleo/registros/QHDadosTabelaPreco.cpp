/*
 * Keeps a price table's struct and its item list in step when copying, comparing, clearing and
 * flattening. Each override lets CQHDadosReg handle the struct and then treats m_listaItem; the
 * struct's own count and pointer stay zero.
 */
#include "vbnucleo/registros/QHDadosTabelaPreco.h"

CQHDadosTabelaPreco::~CQHDadosTabelaPreco() { m_listaItem.RemoveTodos(); }

void CQHDadosTabelaPreco::CopiarPara(Dados* destino) const {
    CQHDadosReg::CopiarPara(destino);
    VB_LISTA_PARA(destino, Item, QuantidadeItem, ListaItem);
}

void CQHDadosTabelaPreco::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Drops the count and pointer the base copied from the source, so the record never refers to
    // the caller's array.
    VB_LISTA_ZERA(QuantidadeItem, ListaItem);
    if (origem != nullptr) VB_LISTA_DE(origem, Item, QuantidadeItem, ListaItem);
}

void CQHDadosTabelaPreco::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosTabelaPrecoItem, QuantidadeItem, ListaItem);
}

void CQHDadosTabelaPreco::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaItem.RemoveTodos();
}

void CQHDadosTabelaPreco::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosTabelaPreco*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaItem = outro->m_listaItem;
}

bool CQHDadosTabelaPreco::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosTabelaPreco*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosTabelaPrecoItem>::Igual(&m_listaItem, &registro->m_listaItem);
}
