#pragma once
// What each field of the master-data, product and stock filters selects: the
// code comparison, the word search and, per filter, whether a record matches
// every field that is set. Records the ERP marked as deleted are left out by
// the server before these run.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

class CQHSelecaoFiltro {
public:
    // Empty filter: true. Otherwise the first 12 characters of both are equal
    // ignoring the case of letters (Windows-1252).
    static bool CodigoIgual(const std::string& filtro, const std::string& codigo);
    // Every blank-separated word of the filter occurs in the text, ignoring
    // case; an empty filter matches every text.
    static bool PalavrasContidas(const std::string& texto, const std::string& palavras);
    // Orders names, descriptions ignoring case (<0, 0, >0).
    static int ComparaSemCaixa(const std::string& a, const std::string& b);

    static bool Seleciona(const _REG_QH_FILTRO_CLIENTEPS& filtro, const CQHDadosCliente& cliente);
    static bool Seleciona(const _REG_QH_FILTRO_VENDEDORPS& filtro,
                          const CQHDadosVendedor& vendedor);
    // The flag that takes in the methods kept off the fiscal printer depends on
    // the stored record's mark, which the server applies.
    static bool Seleciona(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                          const CQHDadosFormaPagto& forma);
    // hoje: today as yyyymmdd, for the valid-only flag.
    static bool Seleciona(const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                          const CQHDadosCondicaoPagto& condicao, uint32_t hoje);
    // A table past its DataValidadeLimite (before hoje, yyyymmdd) never matches.
    static bool Seleciona(const _REG_QH_FILTRO_TABELA_PRECOPS& filtro,
                          const CQHDadosTabelaPreco& tabela, uint32_t hoje);
    static bool Seleciona(const _REG_QH_FILTRO_PRODUTO_SERVICOPS& filtro,
                          const CQHDadosProdutoServico& produto);
    static bool Seleciona(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                          const CQHDadosCategoria& categoria);
    // A balance without a branch or a product key never matches.
    static bool Seleciona(const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro,
                          const CQHDadosSaldoEstoque& saldo);
};
