/*
 * Handles a record that owns three lists of child records. CopiarPara turns each list into a count
 * and an array of child structs, CopiarDe rebuilds the lists from them, and LiberaCopia releases
 * the arrays. As the record's own counts and pointers stay 0, the lists are the only source of the
 * children, and clearing, copying and comparing must include them.
 */
#include "vbnucleo/registros/QHDadosCupomFormaPagamento.h"

CQHDadosCupomFormaPagamento::~CQHDadosCupomFormaPagamento() = default;

void CQHDadosCupomFormaPagamento::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_LISTA_PARA(destino, IndiceParcela, QuantidadeIndiceParcela, ListaIndiceParcela);
        VB_LISTA_PARA(destino, DadosTEF, QuantidadeDadosTEF, ListaDadosTEF);
        // QuantidadeDadosCheque is a uint8_t, unlike the other two 32-bit counts, so 255 cheques
        // fit and a 256th raises std::length_error after the first two lists were flattened; the
        // handler below releases those.
        VB_LISTA_PARA(destino, DadosCheque, QuantidadeDadosCheque, ListaDadosCheque);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupomFormaPagamento::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Clears the record's own counts and pointers only; the lists are filled further down from
    // origem, whose counts are still intact.
    VB_LISTA_ZERA(QuantidadeIndiceParcela, ListaIndiceParcela);
    VB_LISTA_ZERA(QuantidadeDadosTEF, ListaDadosTEF);
    VB_LISTA_ZERA(QuantidadeDadosCheque, ListaDadosCheque);
    if (origem == nullptr) return;
    VB_LISTA_DE(origem, IndiceParcela, QuantidadeIndiceParcela, ListaIndiceParcela);
    VB_LISTA_DE(origem, DadosTEF, QuantidadeDadosTEF, ListaDadosTEF);
    VB_LISTA_DE(origem, DadosCheque, QuantidadeDadosCheque, ListaDadosCheque);
}

void CQHDadosCupomFormaPagamento::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosCupomIndiceParcelaPagto, QuantidadeIndiceParcela,
                    ListaIndiceParcela);
    VB_LISTA_LIBERA(copia, CQHDadosCupomTEF, QuantidadeDadosTEF, ListaDadosTEF);
    // A flattened cheque has text arrays of its own, so freeing this list involves more than the
    // outer array.
    VB_LISTA_LIBERA(copia, CQHDadosCupomCheque, QuantidadeDadosCheque, ListaDadosCheque);
}

void CQHDadosCupomFormaPagamento::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaIndiceParcela.RemoveTodos();
    m_listaDadosTEF.RemoveTodos();
    m_listaDadosCheque.RemoveTodos();
}

void CQHDadosCupomFormaPagamento::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomFormaPagamento*>(origem);
    // Without a source of this same type nothing is changed, not even the base part.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaIndiceParcela = outro->m_listaIndiceParcela;
    m_listaDadosTEF = outro->m_listaDadosTEF;
    m_listaDadosCheque = outro->m_listaDadosCheque;
}

bool CQHDadosCupomFormaPagamento::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomFormaPagamento*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosCupomIndiceParcelaPagto>::Igual(&m_listaIndiceParcela,
                                                           &registro->m_listaIndiceParcela) &&
           T_Lista<CQHDadosCupomTEF>::Igual(&m_listaDadosTEF, &registro->m_listaDadosTEF) &&
           T_Lista<CQHDadosCupomCheque>::Igual(&m_listaDadosCheque, &registro->m_listaDadosCheque);
}
