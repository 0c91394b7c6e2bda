/*
 * Each public routine here binds a struct type to the record class that knows its nested arrays
 * and texts. List routines go through LiberaListaDe, which passes the array and its count to
 * T_Lista and then clears the header; single-struct routines go through LiberaUm, which calls the
 * class's LiberaCopia. A null pointer ends either path at once. The sequential-number list and the
 * coupon-position list take neither path.
 */
#include "vbnucleo/acesso/LiberaListas.h"

namespace {

// Each record class knows the arrays and texts of its flattened struct
// (LiberaCopia); a list releases element by element, then its array.
template <class R>
void LiberaListaDe(REG_QH_LISTA<typename R::Dados>* lista) {
    if (lista == nullptr) return;
    // The count must still be intact here, since it tells LiberaArray how many elements to
    // release; the header is cleared only afterwards. A second call then passes a null array with
    // count 0.
    T_Lista<R>::LiberaArray(lista->Lista, lista->Quantidade);
    lista->Lista = nullptr;
    lista->Quantidade = 0;
}

// Releases what the struct points to, not the struct itself, so the caller may keep it on the
// stack.
template <class R>
void LiberaUm(typename R::Dados* dados) {
    if (dados != nullptr) R::LiberaCopia(*dados);
}

}  // namespace

void LiberaListaUsuario(_REG_QH_LISTA_USUARIOPS* lista) { LiberaListaDe<CQHDadosUsuario>(lista); }

void LiberaListaTabelaPreco(_REG_QH_LISTA_TABELA_PRECOPS* lista) {
    LiberaListaDe<CQHDadosTabelaPreco>(lista);
}

void LiberaProdutoServico(_REG_QH_PRODUTO_SERVICOPS* produto, bool /*heap*/) {
    LiberaUm<CQHDadosProdutoServico>(produto);
}

void LiberaListaProdutoServico(_REG_QH_LISTA_PRODUTO_SERVICOPS* lista) {
    LiberaListaDe<CQHDadosProdutoServico>(lista);
}

void LiberaListaCondicaoPagto(_REG_QH_LISTA_CONDICAO_PAGAMENTOPS* lista) {
    LiberaListaDe<CQHDadosCondicaoPagto>(lista);
}

void LiberaListaEmissorECF(_REG_QH_LISTA_EMISSOR_ECFPS* lista) {
    LiberaListaDe<CQHDadosEmissorECF>(lista);
}

void LiberaCupomPagamento(_REG_QH_CUPOM_PAGAMENTOPS* pagamento, bool /*heap*/) {
    LiberaUm<CQHDadosCupomPagamento>(pagamento);
}

void LiberaCupomFiscal(_REG_QH_CUPOMPS* cupom, bool /*heap*/) { LiberaUm<CQHDadosCupom>(cupom); }

void LiberaListaCupomFiscal(_REG_QH_LISTA_CUPOMPS* lista) { LiberaListaDe<CQHDadosCupom>(lista); }

void LiberaMapaResumo(_REG_QH_MAPA_RESUMOPS* mapa, bool /*heap*/) {
    LiberaUm<CQHDadosMapaResumo>(mapa);
}

void LiberaListaMapaResumo(_REG_QH_LISTA_MAPA_RESUMOPS* lista) {
    LiberaListaDe<CQHDadosMapaResumo>(lista);
}

void LiberaListaTrocaOperador(_REG_QH_LISTA_TROCA_OPERADORPS* lista) {
    LiberaListaDe<CQHDadosTrocaOperador>(lista);
}

void LiberaListaTipoMensagem(_REG_QH_LISTA_TIPO_MENSAGEMPS* lista) {
    LiberaListaDe<CQHDadosTipoMensagem>(lista);
}

void LiberaPVDAVItem(_REG_QH_PVDAV_ITEMPS* item, bool /*heap*/) {
    LiberaUm<CQHDadosPVDAVItem>(item);
}

void LiberaPVDAV(_REG_QH_PVDAVPS* documento, bool /*heap*/) { LiberaUm<CQHDadosPVDAV>(documento); }

void LiberaListaPVDAV(_REG_QH_LISTA_PVDAVPS* lista) { LiberaListaDe<CQHDadosPVDAV>(lista); }

void LiberaListaNotaFiscal(_REG_QH_LISTA_NOTA_FISCALPS* lista) {
    LiberaListaDe<CQHDadosNotaFiscal>(lista);
}

void LiberaListaEquipamento(_REG_QH_LISTA_EQUIPAMENTOPS* lista) {
    LiberaListaDe<CQHDadosEquipamento>(lista);
}

void LiberaMarcaModelo(_REG_QH_MARCA_MODELOPS* marcaModelo) {
    LiberaUm<CQHDadosMarcaModelo>(marcaModelo);
}

void LiberaListaMarcaModelo(_REG_QH_LISTA_MARCA_MODELOPS* lista) {
    LiberaListaDe<CQHDadosMarcaModelo>(lista);
}

// The elements are plain int64_t values with nothing nested, so deleting the array is enough.
void LiberaListaNumerosSequenciais(_REG_QH_LISTA_NUMEROS_SEQUENCIAIS* lista) { LiberaLista(lista); }

void LiberaListaExportacao(_REG_QH_LISTA_EXPORTACAOPS* lista) {
    LiberaListaDe<CQHDadosExportacao>(lista);
}

// Takes a T_Lista object instead of a flattened header; the list object itself is not deleted.
void LimpaListaPosicaoCupom(T_Lista<_REG_QH_POSICAO_CUPOMPS>* lista) {
    if (lista != nullptr) lista->RemoveTodos();
}
