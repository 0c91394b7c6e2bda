/*
 * Moves a coupon item between its object form and the flattened struct, and implements clearing,
 * copying and comparing. Each operation handles the struct through CQHDadosReg first, then the
 * batch list and the complement, which live outside it.
 */
#include "vbnucleo/registros/QHDadosCupomItem.h"

CQHDadosCupomItem::~CQHDadosCupomItem() = default;

void CQHDadosCupomItem::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    // If the complement fails after the batch array was allocated, the handler frees that array.
    // Members not yet filled are still zero from the base copy.
    try {
        VB_LISTA_PARA(destino, Lote, QuantidadeLote, ListaLote);
        VB_TEXTO_PARA(destino, m_textoComplemento, TamanhoComplemento, Complemento);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupomItem::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy may bring in the caller's count and pointer; zeroing them keeps the record
    // from holding arrays it does not own. The lists are then read from origem.
    VB_LISTA_ZERA(QuantidadeLote, ListaLote);
    VB_TEXTO_ZERA(TamanhoComplemento, Complemento);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Lote, QuantidadeLote, ListaLote);
    VB_TEXTO_DE(origem, m_textoComplemento, Complemento);
}

void CQHDadosCupomItem::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosCupomItemLote, QuantidadeLote, ListaLote);
    VB_TEXTO_LIBERA(copia, TamanhoComplemento, Complemento);
}

void CQHDadosCupomItem::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaLote.RemoveTodos();
    m_textoComplemento.clear();
}

void CQHDadosCupomItem::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomItem*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaLote = outro->m_listaLote;
    m_textoComplemento = outro->m_textoComplemento;
}

bool CQHDadosCupomItem::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomItem*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosCupomItemLote>::Igual(&m_listaLote, &registro->m_listaLote) &&
           m_textoComplemento == registro->m_textoComplemento;
}
