/*
 * Receives, clears, copies and compares an equipment record whose description arrives as a
 * separate block with a length. The text is kept in a string beside the fixed record, so each
 * operation handles the base part first and then the string.
 */
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosEquipamento::~CQHVQDadosEquipamento() = default;

void CQHVQDadosEquipamento::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    // Clears the length and pointer in this object's record only; recebido still has both for the
    // next step to read.
    VQ_TEXTO_ZERA(TamanhoDescricao, Descricao);
    VQ_TEXTO_DE(&recebido, m_textoDescricao, TamanhoDescricao, Descricao);
}

void CQHVQDadosEquipamento::LiberaCopia(Dados& copia) {
    VQ_TEXTO_LIBERA(copia, TamanhoDescricao, Descricao);
}

void CQHVQDadosEquipamento::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_textoDescricao.clear();
}

void CQHVQDadosEquipamento::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosEquipamento*>(origem);
    // A null origin, another type or the object itself changes nothing.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_textoDescricao = outro->m_textoDescricao;
}

bool CQHVQDadosEquipamento::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosEquipamento*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           m_textoDescricao == registro->m_textoDescricao;
}
