/*
 * Converts a coupon payment to and from its flattened struct, and implements clearing, copying and
 * comparing. The struct part goes through CQHDadosReg first, followed by the instalment list and
 * the payment method list, which are kept outside the struct.
 */
#include "vbnucleo/registros/QHDadosCupomPagamento.h"

CQHDadosCupomPagamento::~CQHDadosCupomPagamento() = default;

void CQHDadosCupomPagamento::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    // A failure in the second list would otherwise leak the instalment array already placed in the
    // destination. The handler frees what was filled, then passes the same exception on.
    try {
        VB_LISTA_PARA(destino, Parcela, QuantidadeParcela, ListaParcela);
        VB_LISTA_PARA(destino, FormaPagamento, QuantidadeFormaPagamento, ListaFormaPagamento);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupomPagamento::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Drops any counts and pointers taken over with the struct, since those arrays belong to the
    // caller and may be freed right after this call.
    VB_LISTA_ZERA(QuantidadeParcela, ListaParcela);
    VB_LISTA_ZERA(QuantidadeFormaPagamento, ListaFormaPagamento);
    // A null origin has no arrays to read, so only the base part and the zeroing apply.
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Parcela, QuantidadeParcela, ListaParcela);
    VB_LISTA_DE(origem, FormaPagamento, QuantidadeFormaPagamento, ListaFormaPagamento);
}

void CQHDadosCupomPagamento::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosCupomParcela, QuantidadeParcela, ListaParcela);
    VB_LISTA_LIBERA(copia, CQHDadosCupomFormaPagamento, QuantidadeFormaPagamento,
                    ListaFormaPagamento);
}

void CQHDadosCupomPagamento::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaParcela.RemoveTodos();
    m_listaFormaPagamento.RemoveTodos();
}

void CQHDadosCupomPagamento::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomPagamento*>(origem);
    // Another type, null or the record itself is ignored, leaving the current lists in place.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaParcela = outro->m_listaParcela;
    m_listaFormaPagamento = outro->m_listaFormaPagamento;
}

bool CQHDadosCupomPagamento::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomPagamento*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosCupomParcela>::Igual(&m_listaParcela, &registro->m_listaParcela) &&
           T_Lista<CQHDadosCupomFormaPagamento>::Igual(&m_listaFormaPagamento,
                                                       &registro->m_listaFormaPagamento);
}
