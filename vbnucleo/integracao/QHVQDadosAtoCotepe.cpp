/*
 * Keeps the accountant and substitute-taxpayer lists in step with the base record when the object
 * is filled, cleared, copied or compared. The overrides leave the record itself to CQHVQDadosReg
 * and then treat the two lists.
 */
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosAtoCotepe::~CQHVQDadosAtoCotepe() = default;

void CQHVQDadosAtoCotepe::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    // The base copy takes the whole record, the sender's counts and list pointers included. These
    // are zeroed next, and the lists are then built from recebido, which still holds the
    // originals.
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeContabilista, ListaContabilista);
    VQ_LISTA_ZERA(QuantidadeContribuinte, ListaContribuinte);
    VQ_LISTA_DE(&recebido, Contabilista, QuantidadeContabilista, ListaContabilista);
    VQ_LISTA_DE(&recebido, Contribuinte, QuantidadeContribuinte, ListaContribuinte);
}

void CQHVQDadosAtoCotepe::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeContabilista, ListaContabilista);
    VQ_LISTA_LIBERA(copia, QuantidadeContribuinte, ListaContribuinte);
}

void CQHVQDadosAtoCotepe::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaContabilista.RemoveTodos();
    m_listaContribuinte.RemoveTodos();
}

void CQHVQDadosAtoCotepe::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosAtoCotepe*>(origem);
    // An object of another type, or this one itself, leaves everything unchanged.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaContabilista = outro->m_listaContabilista;
    m_listaContribuinte = outro->m_listaContribuinte;
}

bool CQHVQDadosAtoCotepe::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosAtoCotepe*>(outro);
    // The null test must stay first, since the list comparisons dereference registro.
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosContabilista>::Igual(&m_listaContabilista,
                                                  &registro->m_listaContabilista) &&
           T_Lista<CQHVQDadosContribuinteSubstituto>::Igual(&m_listaContribuinte,
                                                            &registro->m_listaContribuinte);
}
