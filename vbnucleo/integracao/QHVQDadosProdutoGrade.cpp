#include "vbnucleo/integracao/QHVQDadosProdutoGrade.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosProdutoGrade::~CQHVQDadosProdutoGrade() = default;

void CQHVQDadosProdutoGrade::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, Item, QuantidadeItem, ListaItem);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosProdutoGrade::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeItem, ListaItem);
    VQ_LISTA_DE(&recebido, Item, QuantidadeItem, ListaItem);
}

void CQHVQDadosProdutoGrade::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeItem, ListaItem);
}

void CQHVQDadosProdutoGrade::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaItem.RemoveTodos();
}

void CQHVQDadosProdutoGrade::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosProdutoGrade*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaItem = outro->m_listaItem;
}

bool CQHVQDadosProdutoGrade::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosProdutoGrade*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosProdutoGradeItem>::Igual(&m_listaItem, &registro->m_listaItem);
}
