/*
 * Keeps the two texts of a brand or model as strings outside the fixed record and moves them in
 * and out of its flattened form. CopiarPara allocates the arrays, LiberaCopia frees them and
 * CopiarDe reads them back. Clearing, copying and comparing handle the base record first, then
 * both strings.
 */
#include "vbnucleo/registros/QHDadosMarcaModelo.h"

CQHDadosMarcaModelo::~CQHDadosMarcaModelo() = default;

void CQHDadosMarcaModelo::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_TEXTO_PARA(destino, m_textoDescricao, TamanhoDescricao, Descricao);
        VB_TEXTO_PARA(destino, m_textoCodigo, TamanhoCodigo, Codigo);
    } catch (...) {
        // The first text may already be allocated when the second one fails.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosMarcaModelo::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy brought in the sender's lengths and pointers; they are reset before the null
    // check so the record never keeps them.
    VB_TEXTO_ZERA(TamanhoDescricao, Descricao);
    VB_TEXTO_ZERA(TamanhoCodigo, Codigo);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_textoDescricao, Descricao);
    VB_TEXTO_DE(origem, m_textoCodigo, Codigo);
}

void CQHDadosMarcaModelo::LiberaCopia(Dados& copia) {
    VB_TEXTO_LIBERA(copia, TamanhoDescricao, Descricao);
    VB_TEXTO_LIBERA(copia, TamanhoCodigo, Codigo);
}

void CQHDadosMarcaModelo::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_textoDescricao.clear();
    m_textoCodigo.clear();
}

void CQHDadosMarcaModelo::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosMarcaModelo*>(origem);
    // A null or differently typed source changes nothing.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_textoDescricao = outro->m_textoDescricao;
    m_textoCodigo = outro->m_textoCodigo;
}

bool CQHDadosMarcaModelo::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosMarcaModelo*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_textoDescricao == registro->m_textoDescricao &&
           m_textoCodigo == registro->m_textoCodigo;
}
