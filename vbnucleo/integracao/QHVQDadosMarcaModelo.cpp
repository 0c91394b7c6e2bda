/*
 * Moves the two variable-length texts between a received record and the strings of the object, and
 * extends clearing, copying and comparing to them. The base class handles the fixed fields in its
 * record copy; each method here calls it and then treats both texts.
 */
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosMarcaModelo::~CQHVQDadosMarcaModelo() = default;

void CQHVQDadosMarcaModelo::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    // The base copy also brings in the sender's lengths and pointers, so both pairs are zeroed
    // before the texts are read from recebido. Otherwise the object would keep pointers to blocks
    // that LiberaCopia later frees.
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_TEXTO_ZERA(TamanhoCodigo, Codigo);
    VQ_TEXTO_ZERA(TamanhoDescricao, Descricao);
    VQ_TEXTO_DE(&recebido, m_textoCodigo, TamanhoCodigo, Codigo);
    VQ_TEXTO_DE(&recebido, m_textoDescricao, TamanhoDescricao, Descricao);
}

void CQHVQDadosMarcaModelo::LiberaCopia(Dados& copia) {
    VQ_TEXTO_LIBERA(copia, TamanhoCodigo, Codigo);
    VQ_TEXTO_LIBERA(copia, TamanhoDescricao, Descricao);
}

void CQHVQDadosMarcaModelo::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_textoCodigo.clear();
    m_textoDescricao.clear();
}

void CQHVQDadosMarcaModelo::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosMarcaModelo*>(origem);
    // A null, a different type or the object itself leaves this object unchanged, without an
    // error.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_textoCodigo = outro->m_textoCodigo;
    m_textoDescricao = outro->m_textoDescricao;
}

bool CQHVQDadosMarcaModelo::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosMarcaModelo*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           m_textoCodigo == registro->m_textoCodigo &&
           m_textoDescricao == registro->m_textoDescricao;
}
