/*
 * Keeps one customer's position record and its list of titles in step while the object is filled,
 * cleared, copied or compared. CopiarDe splits a received record into fields and list elements,
 * and the On methods extend the base class's work to that list.
 */
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosPosicaoFinanceira::~CQHVQDadosPosicaoFinanceira() = default;

void CQHVQDadosPosicaoFinanceira::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    // Clears this object's own count and pointer after the base copy; recebido still holds both
    // for the read below.
    VQ_LISTA_ZERA(QuantidadeTitulo, ListaTitulo);
    VQ_LISTA_DE(&recebido, Titulo, QuantidadeTitulo, ListaTitulo);
}

void CQHVQDadosPosicaoFinanceira::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeTitulo, ListaTitulo);
}

void CQHVQDadosPosicaoFinanceira::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaTitulo.RemoveTodos();
}

void CQHVQDadosPosicaoFinanceira::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosPosicaoFinanceira*>(origem);
    // A null, differently typed or identical source changes nothing.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaTitulo = outro->m_listaTitulo;
}

bool CQHVQDadosPosicaoFinanceira::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosPosicaoFinanceira*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosTituloPosicaoFinanceira>::Igual(&m_listaTitulo,
                                                             &registro->m_listaTitulo);
}
