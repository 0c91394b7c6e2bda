/*
 * Keeps an export definition with two lists, which a flat record can carry only as counts and
 * arrays. CopiarPara allocates those arrays, CopiarDe rebuilds the lists from them and LiberaCopia
 * frees them. Clearing, copying and comparing deal with the base record first and then with both
 * lists.
 */
#include "vbnucleo/registros/QHDadosExportacao.h"

CQHDadosExportacao::~CQHDadosExportacao() = default;

void CQHDadosExportacao::CopiarPara(Dados* destino) const {
    // The struct copy leaves both counts 0 and pointers null, so should the
    // categories fail, only the field array is freed.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, Campo, QuantidadeCampo, ListaCampo);
        VB_LISTA_PARA(destino, Categoria, QuantidadeCategoria, ListaCategoria);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosExportacao::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // The base copy can bring along the source's counts and pointers. Zeroing them before the null
    // test means that on either path this record refers to no array of another copy.
    VB_LISTA_ZERA(QuantidadeCampo, ListaCampo);
    VB_LISTA_ZERA(QuantidadeCategoria, ListaCategoria);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, Campo, QuantidadeCampo, ListaCampo);
    VB_LISTA_DE(origem, Categoria, QuantidadeCategoria, ListaCategoria);
}

void CQHDadosExportacao::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosExportacaoCampo, QuantidadeCampo, ListaCampo);
    VB_LISTA_LIBERA(copia, CQHDadosExportacaoCategoria, QuantidadeCategoria, ListaCategoria);
}

void CQHDadosExportacao::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaCategoria.RemoveTodos();
    m_listaCampo.RemoveTodos();
}

void CQHDadosExportacao::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outra = dynamic_cast<const CQHDadosExportacao*>(origem);
    if (outra == nullptr || outra == this) return;
    CQHDadosReg::OnCopiar(outra);
    m_listaCategoria = outra->m_listaCategoria;
    m_listaCampo = outra->m_listaCampo;
}

// Order counts in the lists: two definitions with the same fields in swapped positions are
// unequal.
bool CQHDadosExportacao::OnIgual(const CQHDadosRegBase* outro) const {
    auto* exportacao = dynamic_cast<const CQHDadosExportacao*>(outro);
    return exportacao != nullptr && CQHDadosReg::OnIgual(exportacao) &&
           T_Lista<CQHDadosExportacaoCampo>::Igual(&m_listaCampo, &exportacao->m_listaCampo) &&
           T_Lista<CQHDadosExportacaoCategoria>::Igual(&m_listaCategoria,
                                                       &exportacao->m_listaCategoria);
}
