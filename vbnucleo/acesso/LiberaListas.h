#pragma once
// Release routines of the result lists and structs that come back from the
// server objects (and of structs filled by CopiarPara before a call). Each
// frees every nested array and text of every element, then the array, and
// zeroes what it freed, so releasing twice is harmless. In this port both
// allocations of the contract (server answers and CopiarPara copies) are
// array new, so the heap flag changes nothing; it is kept for callers.

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/registros/QHDadosCupomPagamento.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"

using _REG_QH_LISTA_USUARIOPS = REG_QH_LISTA<_REG_QH_USUARIOPS>;
using _REG_QH_LISTA_TABELA_PRECOPS = REG_QH_LISTA<_REG_QH_TABELA_PRECOPS>;
using _REG_QH_LISTA_PRODUTO_SERVICOPS = REG_QH_LISTA<_REG_QH_PRODUTO_SERVICOPS>;
using _REG_QH_LISTA_CONDICAO_PAGAMENTOPS = REG_QH_LISTA<_REG_QH_CONDICAO_PAGAMENTOPS>;
using _REG_QH_LISTA_EMISSOR_ECFPS = REG_QH_LISTA<_REG_QH_EMISSOR_ECFPS>;
using _REG_QH_LISTA_CUPOMPS = REG_QH_LISTA<_REG_QH_CUPOMPS>;
using _REG_QH_LISTA_MAPA_RESUMOPS = REG_QH_LISTA<_REG_QH_MAPA_RESUMOPS>;
using _REG_QH_LISTA_TROCA_OPERADORPS = REG_QH_LISTA<_REG_QH_TROCA_OPERADORPS>;
using _REG_QH_LISTA_TIPO_MENSAGEMPS = REG_QH_LISTA<_REG_QH_TIPO_MENSAGEMPS>;
using _REG_QH_LISTA_PVDAVPS = REG_QH_LISTA<_REG_QH_PVDAVPS>;
using _REG_QH_LISTA_NOTA_FISCALPS = REG_QH_LISTA<_REG_QH_NOTA_FISCALPS>;
using _REG_QH_LISTA_EQUIPAMENTOPS = REG_QH_LISTA<_REG_QH_EQUIPAMENTOPS>;
using _REG_QH_LISTA_MARCA_MODELOPS = REG_QH_LISTA<_REG_QH_MARCA_MODELOPS>;
using _REG_QH_LISTA_EXPORTACAOPS = REG_QH_LISTA<_REG_QH_EXPORTACAOPS>;

// The array of a list whose elements hold no nested arrays.
template <class E>
void LiberaLista(REG_QH_LISTA<E>* lista) {
    if (lista == nullptr) return;
    delete[] lista->Lista;
    lista->Lista = nullptr;
    lista->Quantidade = 0;
}
template <class E>
void LiberaLista(REG_QH_LISTA_PONTEIROS<E>* lista) {
    if (lista == nullptr) return;
    delete[] lista->Lista;
    lista->Lista = nullptr;
    lista->Quantidade = 0;
}

void LiberaListaUsuario(_REG_QH_LISTA_USUARIOPS* lista);
void LiberaListaTabelaPreco(_REG_QH_LISTA_TABELA_PRECOPS* lista);
void LiberaProdutoServico(_REG_QH_PRODUTO_SERVICOPS* produto, bool heap);
void LiberaListaProdutoServico(_REG_QH_LISTA_PRODUTO_SERVICOPS* lista);
void LiberaListaCondicaoPagto(_REG_QH_LISTA_CONDICAO_PAGAMENTOPS* lista);
void LiberaListaEmissorECF(_REG_QH_LISTA_EMISSOR_ECFPS* lista);
void LiberaCupomPagamento(_REG_QH_CUPOM_PAGAMENTOPS* pagamento, bool heap);
void LiberaCupomFiscal(_REG_QH_CUPOMPS* cupom, bool heap);
void LiberaListaCupomFiscal(_REG_QH_LISTA_CUPOMPS* lista);
void LiberaMapaResumo(_REG_QH_MAPA_RESUMOPS* mapa, bool heap);
void LiberaListaMapaResumo(_REG_QH_LISTA_MAPA_RESUMOPS* lista);
void LiberaListaTrocaOperador(_REG_QH_LISTA_TROCA_OPERADORPS* lista);
void LiberaListaTipoMensagem(_REG_QH_LISTA_TIPO_MENSAGEMPS* lista);
void LiberaPVDAVItem(_REG_QH_PVDAV_ITEMPS* item, bool heap);
void LiberaPVDAV(_REG_QH_PVDAVPS* documento, bool heap);
void LiberaListaPVDAV(_REG_QH_LISTA_PVDAVPS* lista);
void LiberaListaNotaFiscal(_REG_QH_LISTA_NOTA_FISCALPS* lista);
void LiberaListaEquipamento(_REG_QH_LISTA_EQUIPAMENTOPS* lista);
void LiberaMarcaModelo(_REG_QH_MARCA_MODELOPS* marcaModelo);
void LiberaListaMarcaModelo(_REG_QH_LISTA_MARCA_MODELOPS* lista);
void LiberaListaNumerosSequenciais(_REG_QH_LISTA_NUMEROS_SEQUENCIAIS* lista);
void LiberaListaExportacao(_REG_QH_LISTA_EXPORTACAOPS* lista);
// Empties a list of coupon positions and frees its storage.
void LimpaListaPosicaoCupom(T_Lista<_REG_QH_POSICAO_CUPOMPS>* lista);
