/*
 * Moves a summary map between its object form, where four lists hold the totalisers and counters,
 * and a flattened struct, where counts and arrays carry them. CopiarPara builds the arrays,
 * CopiarDe reads them back and LiberaCopia frees them. The lists live outside the plain struct, so
 * clearing, copying and comparing each handle the struct through the base class and then the four
 * lists.
 */
#include "vbnucleo/registros/QHDadosMapaResumo.h"

CQHDadosMapaResumo::~CQHDadosMapaResumo() = default;

// Subtracts the scaled integers directly, so no rounding occurs. Gross 1000.00 (10000000) less an
// ICMS discount of 50.00 (500000) and an ICMS cancellation of 20.00 (200000) gives 9300000, or
// 930.00. Surcharges and non-fiscal totals do not enter, and the result can be negative.
CY CQHDadosMapaResumo::CalculaVendaLiquida() const {
    CY liquida{};
    liquida.int64 = GetVendaBruta().int64 - GetTotalizadorDescontoICMS().int64 -
                    GetTotalizadorDescontoISSQN().int64 - GetTotalizadorCancelamentoICMS().int64 -
                    GetTotalizadorCancelamentoISSQN().int64;
    return liquida;
}

void CQHDadosMapaResumo::CopiarPara(Dados* destino) const {
    // The struct copy leaves every count 0 and pointer null, so a list that
    // does not fit its count frees exactly the arrays made before it.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, TotalizadorICMS, QuantidadeTotalizadorICMS, ListaTotalizadorICMS);
        VB_LISTA_PARA(destino, TotalizadorISSQN, QuantidadeTotalizadorISSQN, ListaTotalizadorISSQN);
        VB_LISTA_PARA(destino, TotalizadorNF, QuantidadeTotalizadorNF, ListaTotalizadorNF);
        VB_LISTA_PARA(destino, Contador, QuantidadeContador, ListaContador);
    } catch (...) {
        // The caller gets an exception instead of a finished copy, so the arrays already made are
        // freed here before it is passed on.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosMapaResumo::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy also brought in the sender's counts and pointers. They are zeroed because
    // those arrays belong to the sender; this object keeps its items in the lists.
    VB_LISTA_ZERA(QuantidadeTotalizadorICMS, ListaTotalizadorICMS);
    VB_LISTA_ZERA(QuantidadeTotalizadorISSQN, ListaTotalizadorISSQN);
    VB_LISTA_ZERA(QuantidadeTotalizadorNF, ListaTotalizadorNF);
    VB_LISTA_ZERA(QuantidadeContador, ListaContador);
    // Without a source there are no arrays to read, but the counts and pointers above are zeroed
    // all the same.
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, TotalizadorICMS, QuantidadeTotalizadorICMS, ListaTotalizadorICMS);
    VB_LISTA_DE(origem, TotalizadorISSQN, QuantidadeTotalizadorISSQN, ListaTotalizadorISSQN);
    VB_LISTA_DE(origem, TotalizadorNF, QuantidadeTotalizadorNF, ListaTotalizadorNF);
    VB_LISTA_DE(origem, Contador, QuantidadeContador, ListaContador);
}

// The element class given for each array must match the one that CopiarPara filled it from:
// totalisers for the first three, counters for the last.
void CQHDadosMapaResumo::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosMapaResumoTotalizador, QuantidadeTotalizadorICMS,
                    ListaTotalizadorICMS);
    VB_LISTA_LIBERA(copia, CQHDadosMapaResumoTotalizador, QuantidadeTotalizadorISSQN,
                    ListaTotalizadorISSQN);
    VB_LISTA_LIBERA(copia, CQHDadosMapaResumoTotalizador, QuantidadeTotalizadorNF,
                    ListaTotalizadorNF);
    VB_LISTA_LIBERA(copia, CQHDadosMapaResumoContador, QuantidadeContador, ListaContador);
}

// The base class knows nothing of the lists, so without these calls a cleared map would keep its
// old totalisers and counters.
void CQHDadosMapaResumo::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaTotalizadorICMS.RemoveTodos();
    m_listaTotalizadorISSQN.RemoveTodos();
    m_listaTotalizadorNF.RemoveTodos();
    m_listaContador.RemoveTodos();
}

void CQHDadosMapaResumo::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosMapaResumo*>(origem);
    // A null source, another record type or the map itself leaves this object unchanged.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaTotalizadorICMS = outro->m_listaTotalizadorICMS;
    m_listaTotalizadorISSQN = outro->m_listaTotalizadorISSQN;
    m_listaTotalizadorNF = outro->m_listaTotalizadorNF;
    m_listaContador = outro->m_listaContador;
}

// Null or another record type counts as unequal. The plain fields are compared first, and the
// lists only while everything before them matched.
bool CQHDadosMapaResumo::OnIgual(const CQHDadosRegBase* outro) const {
    auto* mapa = dynamic_cast<const CQHDadosMapaResumo*>(outro);
    using Totalizadores = T_Lista<CQHDadosMapaResumoTotalizador>;
    return mapa != nullptr && CQHDadosReg::OnIgual(mapa) &&
           Totalizadores::Igual(&m_listaTotalizadorICMS, &mapa->m_listaTotalizadorICMS) &&
           Totalizadores::Igual(&m_listaTotalizadorISSQN, &mapa->m_listaTotalizadorISSQN) &&
           Totalizadores::Igual(&m_listaTotalizadorNF, &mapa->m_listaTotalizadorNF) &&
           T_Lista<CQHDadosMapaResumoContador>::Igual(&m_listaContador, &mapa->m_listaContador);
}
