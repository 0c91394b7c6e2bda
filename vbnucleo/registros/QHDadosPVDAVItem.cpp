/*
 * Converts a document item between its object form and a flat struct, and carries its batches, kit
 * parts and complement through clearing, copying and comparing. CopiarPara allocates what
 * LiberaCopia later frees, and CopiarDe reads such a copy without taking it over.
 */
#include "vbnucleo/registros/QHDadosPVDAVItem.h"

CQHDadosPVDAVItem::~CQHDadosPVDAVItem() = default;

void CQHDadosPVDAVItem::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, Lote, QuantidadeLote, ListaLote);
        VB_LISTA_PARA(destino, Composicao, QuantidadeComposicao, ListaComposicao);
        VB_TEXTO_PARA(destino, m_textoComplemento, TamanhoComplemento, Complemento);
    } catch (...) {
        // The complement is written last: one of 65536 characters does not fit the 16-bit length
        // and fails with both lists already allocated, so they are freed before the exception goes
        // on.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosPVDAVItem::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Runs before the null check, so the counts and pointers are reset even without an origin.
    VB_LISTA_ZERA(QuantidadeLote, ListaLote);
    VB_LISTA_ZERA(QuantidadeComposicao, ListaComposicao);
    VB_TEXTO_ZERA(TamanhoComplemento, Complemento);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Lote, QuantidadeLote, ListaLote);
    VB_LISTA_DE(origem, Composicao, QuantidadeComposicao, ListaComposicao);
    VB_TEXTO_DE(origem, m_textoComplemento, Complemento);
}

void CQHDadosPVDAVItem::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVItemLote, QuantidadeLote, ListaLote);
    VB_LISTA_LIBERA(copia, CQHDadosPVDAVItemComposicao, QuantidadeComposicao, ListaComposicao);
    VB_TEXTO_LIBERA(copia, TamanhoComplemento, Complemento);
}

void CQHDadosPVDAVItem::OnLimpar() {
    // The lists and the complement live outside the base class's struct, so they need emptying
    // separately.
    CQHDadosReg::OnLimpar();
    m_listaLote.RemoveTodos();
    m_listaComposicao.RemoveTodos();
    m_textoComplemento.clear();
}

void CQHDadosPVDAVItem::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosPVDAVItem*>(origem);
    // Returns before any change, so a failed cast never leaves a half-copied item.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaLote = outro->m_listaLote;
    m_listaComposicao = outro->m_listaComposicao;
    m_textoComplemento = outro->m_textoComplemento;
}

bool CQHDadosPVDAVItem::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosPVDAVItem*>(outro);
    // The null check must come first, as the later terms dereference registro; a null or foreign
    // record compares as different.
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosPVDAVItemLote>::Igual(&m_listaLote, &registro->m_listaLote) &&
           T_Lista<CQHDadosPVDAVItemComposicao>::Igual(&m_listaComposicao,
                                                       &registro->m_listaComposicao) &&
           m_textoComplemento == registro->m_textoComplemento;
}
