/*
 * Moves a branch record between its live form and a flat struct, taking the discount limits along.
 * CopiarPara and CopiarDe let the base class handle the struct, then convert the list. The
 * protected hooks do the same for clearing, copying and comparing: base part first, then the list.
 */
#include "vbnucleo/registros/QHDadosMestreFilial.h"

CQHDadosMestreFilial::~CQHDadosMestreFilial() { m_listaLimiteDesconto.RemoveTodos(); }

void CQHDadosMestreFilial::CopiarPara(Dados* destino) const {
    CQHDadosReg::CopiarPara(destino);
    VB_LISTA_PARA(destino, LimiteDesconto, QuantidadeLimiteDesconto, ListaLimiteDesconto);
}

void CQHDadosMestreFilial::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base step copied the caller's count and array address too. Clearing them stops the
    // record from holding memory that the caller may free.
    VB_LISTA_ZERA(QuantidadeLimiteDesconto, ListaLimiteDesconto);
    if (origem != nullptr) {
        VB_LISTA_DE(origem, LimiteDesconto, QuantidadeLimiteDesconto, ListaLimiteDesconto);
    }
}

void CQHDadosMestreFilial::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosLimiteDesconto, QuantidadeLimiteDesconto, ListaLimiteDesconto);
}

void CQHDadosMestreFilial::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaLimiteDesconto.RemoveTodos();
}

void CQHDadosMestreFilial::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosMestreFilial*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaLimiteDesconto = outro->m_listaLimiteDesconto;
}

bool CQHDadosMestreFilial::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosMestreFilial*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosLimiteDesconto>::Igual(&m_listaLimiteDesconto,
                                                  &registro->m_listaLimiteDesconto);
}
