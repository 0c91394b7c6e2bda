/*
 * Keeps a record's two lists in T_Lista members and converts them to and from a flat struct of
 * counts and raw arrays. CopiarPara allocates the arrays, CopiarDe rebuilds the lists from them,
 * and whoever holds the flat copy must end it with LiberaCopia. Clearing, copying and comparing
 * let the base class handle the plain fields and then treat both lists alike.
 */
#include "vbnucleo/registros/QHDadosAtoCotepe.h"

CQHDadosAtoCotepe::~CQHDadosAtoCotepe() = default;

void CQHDadosAtoCotepe::CopiarPara(Dados* destino) const {
    // The struct copy leaves both counts 0 and pointers null, so a list that
    // does not fit its count frees exactly the arrays made before it.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, Contabilista, QuantidadeContabilista, ListaContabilista);
        VB_LISTA_PARA(destino, ContribuinteSubstituto, QuantidadeContribuinteSubstituto,
                      ListaContribuinteSubstituto);
    } catch (...) {
        // Without this, the arrays already made would leak, since a caller that gets the exception
        // has no finished copy to free.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosAtoCotepe::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy also brings in the source's counts and pointers; they are reset so that this
    // record never holds arrays owned by the flat copy.
    VB_LISTA_ZERA(QuantidadeContabilista, ListaContabilista);
    VB_LISTA_ZERA(QuantidadeContribuinteSubstituto, ListaContribuinteSubstituto);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Contabilista, QuantidadeContabilista, ListaContabilista);
    VB_LISTA_DE(origem, ContribuinteSubstituto, QuantidadeContribuinteSubstituto,
                ListaContribuinteSubstituto);
}

void CQHDadosAtoCotepe::LiberaCopia(Dados& copia) {
    // Each count goes back to 0 and each pointer to null, so the copy no longer refers to freed
    // memory.
    VB_LISTA_LIBERA(copia, CQHDadosContabilista, QuantidadeContabilista, ListaContabilista);
    VB_LISTA_LIBERA(copia, CQHDadosContribuinteSubstituto, QuantidadeContribuinteSubstituto,
                    ListaContribuinteSubstituto);
}

void CQHDadosAtoCotepe::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaContabilista.RemoveTodos();
    m_listaContribuinteSubstituto.RemoveTodos();
}

void CQHDadosAtoCotepe::OnCopiar(const CQHDadosRegBase* origem) {
    // A null source, a record of another type or this record itself leaves everything unchanged.
    auto* outro = dynamic_cast<const CQHDadosAtoCotepe*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaContabilista = outro->m_listaContabilista;
    m_listaContribuinteSubstituto = outro->m_listaContribuinteSubstituto;
}

bool CQHDadosAtoCotepe::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosAtoCotepe*>(outro);
    // A null or differently typed record is unequal. Element order counts in both lists.
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosContabilista>::Igual(&m_listaContabilista,
                                                &registro->m_listaContabilista) &&
           T_Lista<CQHDadosContribuinteSubstituto>::Igual(&m_listaContribuinteSubstituto,
                                                          &registro->m_listaContribuinteSubstituto);
}
