/*
 * Carries one free-length text beside a fixed record. The text lives in m_textoDescricao, while
 * its length and pointer are filled only in a flattened copy, which CopiarPara allocates, CopiarDe
 * reads and LiberaCopia frees. The clear, copy and compare hooks handle the base record first and
 * then the text.
 */
#include "vbnucleo/registros/QHDadosEquipamento.h"

CQHDadosEquipamento::~CQHDadosEquipamento() = default;

void CQHDadosEquipamento::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_TEXTO_PARA(destino, m_textoDescricao, TamanhoDescricao, Descricao);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosEquipamento::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy can bring along the source's length and pointer; zeroing them keeps this
    // record from referring to an array it does not own.
    VB_TEXTO_ZERA(TamanhoDescricao, Descricao);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_textoDescricao, Descricao);
}

void CQHDadosEquipamento::LiberaCopia(Dados& copia) {
    VB_TEXTO_LIBERA(copia, TamanhoDescricao, Descricao);
}

void CQHDadosEquipamento::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_textoDescricao.clear();
}

void CQHDadosEquipamento::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosEquipamento*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_textoDescricao = outro->m_textoDescricao;
}

bool CQHDadosEquipamento::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosEquipamento*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_textoDescricao == registro->m_textoDescricao;
}
