#pragma once
// Filter structs of the searches over master data, products and stock. The
// caller zero-fills one, sets the fields it restricts and hands it to the data
// facade; a zero number or an empty text selects every record. No record class.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_CLIENTEPS {
    uint32_t PonteiroCliente;
    uint32_t PonteiroVelmoCliente;
    char CnpjCpf[20];  // digits only; compared with the client's digits
    char Codigo[12];   // either text matching selects the client
    uint8_t Reservado40[24];
};

struct _REG_QH_FILTRO_VENDEDORPS {
    uint32_t PonteiroVendedor;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroFilial;  // also selects salespeople without a branch
    char Codigo[12];
    uint8_t Reservado24[24];
};

struct _REG_QH_FILTRO_FORMA_PAGAMENTOPS {
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroVelmoFormaPagto;
    char Codigo[12];
    char Descricao[52];               // words, all of which must occur
    uint8_t IncluirNaoUtilizadasECF;  // also methods the ERP keeps off the fiscal printer
    uint8_t Reservado73[23];
};

struct _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS {
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroVelmoCondicaoPagto;
    uint32_t QuantidadeParcela;  // exact number of instalments
    char Codigo[12];
    char Nome[52];           // words, all of which must occur
    uint8_t SomenteValidas;  // leave out conditions past their DataValidade
    uint8_t Reservado77[27];
};

struct _REG_QH_FILTRO_TABELA_PRECOPS {
    uint32_t PonteiroTabelaPreco;
    uint32_t PonteiroVelmoTabelaPreco;
    char CodigoTabelaPreco[12];
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    uint8_t Reservado21[19];
};

struct _REG_QH_FILTRO_POSICAO_FINANCEIRAPS {
    uint32_t PonteiroCliente;
    uint8_t Reservado4[36];
};

// One payment line of the sale whose credit the ERP judges.
struct _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS {
    CY Valor;
    uint32_t PonteiroFormaPagto;  // the method's ERP identifier is what is sent
    uint8_t Reservado12[28];
};

// The ERP is asked to judge a sale's credit; VlrTotalItens, VlrTotalAPagar and
// SomenteCliente are passed to it unchanged.
struct _REG_QH_FILTRO_LIMITE_CREDITOPS {
    CY VlrTotalItens;
    CY VlrTotalAPagar;
    uint32_t PonteiroCliente;
    uint32_t PonteiroCondicaoPagto;
    uint32_t QuantidadeLinhas;
    uint32_t SomenteCliente;
    uint8_t Reservado32[24];
    _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS* ListaLinhas;  // caller's array of QuantidadeLinhas
};

struct _REG_QH_FILTRO_PRODUTO_SERVICOPS {
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoItemGrade1;
    uint16_t PonteiroVelmoItemGrade2;
    uint16_t PonteiroVelmoItemGrade3;
    uint16_t TamanhoNome;          // bytes of NomeProdutoServico with its zero, 0 none
    uint8_t TipoProdutoServico;    // 'P' or 'S'
    char ReferenciaPrincipal[51];  // words searched in the main reference
    char* NomeProdutoServico;      // null, or words searched in the full name; caller-owned
};

struct _REG_QH_FILTRO_CATEGORIAPS {
    uint32_t PonteiroVelmoCategoria;
    uint32_t PonteiroCategoria;
    char Codigo[10];
    uint8_t Reservado18[22];
};

struct _REG_QH_FILTRO_SALDO_ESTOQUEPS {
    uint32_t PonteiroSaldoEstoque;
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoServicoChave;
    uint8_t Reservado12[28];
};

struct _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS {
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroFilial;
    uint8_t Reservado8[24];
};
#pragma pack(pop)

VB_TAMANHO(_REG_QH_FILTRO_CLIENTEPS, 64);
VB_OFFSET(_REG_QH_FILTRO_CLIENTEPS, PonteiroVelmoCliente, 4);
VB_OFFSET(_REG_QH_FILTRO_CLIENTEPS, CnpjCpf, 8);
VB_OFFSET(_REG_QH_FILTRO_CLIENTEPS, Codigo, 28);
VB_TAMANHO(_REG_QH_FILTRO_VENDEDORPS, 48);
VB_OFFSET(_REG_QH_FILTRO_VENDEDORPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_FILTRO_VENDEDORPS, Codigo, 12);
VB_TAMANHO(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, 96);
VB_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, Codigo, 8);
VB_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, Descricao, 20);
VB_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, IncluirNaoUtilizadasECF, 72);
VB_TAMANHO(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, 104);
VB_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, QuantidadeParcela, 8);
VB_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, Codigo, 12);
VB_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, Nome, 24);
VB_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, SomenteValidas, 76);
VB_TAMANHO(_REG_QH_FILTRO_TABELA_PRECOPS, 40);
VB_OFFSET(_REG_QH_FILTRO_TABELA_PRECOPS, CodigoTabelaPreco, 8);
VB_OFFSET(_REG_QH_FILTRO_TABELA_PRECOPS, TipoProdutoServico, 20);
VB_TAMANHO(_REG_QH_FILTRO_POSICAO_FINANCEIRAPS, 40);
VB_OFFSET(_REG_QH_FILTRO_POSICAO_FINANCEIRAPS, PonteiroCliente, 0);
VB_TAMANHO(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS, 40);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS, PonteiroFormaPagto, 8);
VB_TAMANHO(_REG_QH_FILTRO_LIMITE_CREDITOPS, 64);  // 60 in the 32-bit form
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, VlrTotalAPagar, 8);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, PonteiroCliente, 16);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, PonteiroCondicaoPagto, 20);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, QuantidadeLinhas, 24);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, SomenteCliente, 28);
VB_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, ListaLinhas, 56);
VB_TAMANHO(_REG_QH_FILTRO_PRODUTO_SERVICOPS, 80);  // 76 in the 32-bit form
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroProdutoServico, 4);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoProdutoServico, 8);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade1, 12);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade2, 14);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade3, 16);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, TamanhoNome, 18);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, TipoProdutoServico, 20);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, ReferenciaPrincipal, 21);
VB_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, NomeProdutoServico, 72);
VB_TAMANHO(_REG_QH_FILTRO_CATEGORIAPS, 40);
VB_OFFSET(_REG_QH_FILTRO_CATEGORIAPS, PonteiroCategoria, 4);
VB_OFFSET(_REG_QH_FILTRO_CATEGORIAPS, Codigo, 8);
VB_TAMANHO(_REG_QH_FILTRO_SALDO_ESTOQUEPS, 40);
VB_OFFSET(_REG_QH_FILTRO_SALDO_ESTOQUEPS, PonteiroFilial, 4);
VB_OFFSET(_REG_QH_FILTRO_SALDO_ESTOQUEPS, PonteiroProdutoServicoChave, 8);
VB_TAMANHO(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, 32);
VB_OFFSET(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, PonteiroProdutoServicoChave, 0);
VB_OFFSET(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, PonteiroFilial, 4);
