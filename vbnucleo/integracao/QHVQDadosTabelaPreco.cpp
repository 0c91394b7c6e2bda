/*
 * Moves a price table between the object, whose items live in a T_Lista, and the ERP record, which
 * carries them as a count and an array. The hooks extend the base ones so that clearing, copying
 * and comparing cover the items as well as the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosTabelaPreco::~CQHVQDadosTabelaPreco() = default;

void CQHVQDadosTabelaPreco::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, ItemTabelaPreco, QuantidadeItens, ListaItemTabelaPreco);
    } catch (...) {
        // The caller gets only the exception, so a block already made is freed here.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosTabelaPreco::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    // The base call copied the sender's array pointer too; it is dropped here, while recebido
    // still has it for the next step.
    VQ_LISTA_ZERA(QuantidadeItens, ListaItemTabelaPreco);
    VQ_LISTA_DE(&recebido, ItemTabelaPreco, QuantidadeItens, ListaItemTabelaPreco);
}

void CQHVQDadosTabelaPreco::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeItens, ListaItemTabelaPreco);
}

void CQHVQDadosTabelaPreco::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaItemTabelaPreco.RemoveTodos();
}

void CQHVQDadosTabelaPreco::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosTabelaPreco*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaItemTabelaPreco = outro->m_listaItemTabelaPreco;
}

// The stored QuantidadeItens is part of the byte comparison, so equal items with different stored
// counts still compare unequal.
bool CQHVQDadosTabelaPreco::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosTabelaPreco*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosTabelaPrecoItem>::Igual(&m_listaItemTabelaPreco,
                                                     &registro->m_listaItemTabelaPreco);
}
