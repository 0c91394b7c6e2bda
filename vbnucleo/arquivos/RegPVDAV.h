#pragma once
// Disk records of the pre-sale / DAV group: the nine month files (QHPV ...
// QHPA + YYYYMM) and the numbering control QHPVDAVC.DAT. Byte-exact,
// little-endian; every byte not named is written 0. Only the header carries
// a stamp (MD5Registro, the MD5 of the bytes before it).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

// Module number of pre-sales, DAVs and service orders in composite keys (month keys).
inline constexpr uint16_t kModuloPVDAV = 518;

#pragma pack(push, 1)
// QHPV: the header of one document.
struct REG_QH_PVDAV {
    CY VlrDescontoEspecial;
    CY DescontoEspecialDigitado;
    CY VlrDescontoCondicaoPgto;
    CY VlrAcrescimosCondicaoPagto;
    CY VlrTotalDescontoItens;
    CY VlrTotalItens;
    CY QtdTotalItens;
    CY VlrTotalAPagar;
    int64_t NumeroSequencial;
    uint64_t PonteiroMensagem;  // text position in QHPT; 0 = none
    uint64_t PonteiroTitulo;    // text position in QHPT; 0 = none
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroFilial;
    uint32_t DataEmissaoCF;
    uint32_t PonteiroCF;
    uint32_t DataEmissaoCNF;
    uint32_t PonteiroCNF;
    uint32_t ChaveAgrupadorPVDAV;
    uint32_t Reservado128[2];  // never set by the server; carried over on every alteration
    uint32_t PonteiroItem;     // first of QuantidadeItem records of QHPI
    uint32_t QuantidadeItem;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroParcela;
    uint32_t QuantidadeParcela;
    uint32_t DataGravacao;
    uint32_t HoraGravacao;
    uint32_t PonteiroQuemGerou;
    uint32_t MesAnoQuemGerou;
    uint32_t NumeroCOOCF;
    uint32_t NumeroCOOCNF;
    uint32_t PonteiroInfoOS;
    uint8_t ModuloQuemGerou;
    uint8_t TipoPVDAV;
    uint8_t TipoDescontoDigitado;
    uint8_t Situacao;
    uint8_t Excluido;
    uint8_t DescontoAutorizado;
    uint8_t Reservado194[38];
    uint32_t PonteiroLog;
    uint32_t QuantidadeLog;
    char MD5Registro[32];
};

// QHPI: one item.
struct REG_QH_PVDAV_ITEM {
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrUnitarioIPI;
    CY VlrTotalItem;
    CY VlrTotalDesconto;
    CY VlrTotalIPI;
    CY VlrFinalItem;
    CY DescontoUnitarioDigitado;
    CY Aliquota;
    uint64_t PonteiroComplemento;  // text position in QHPT; 0 = none
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroComposicao;  // first of QuantidadeComposicao records of QHPC
    uint32_t PonteiroLote;
    uint32_t PonteiroTabelaPreco;
    uint32_t QuantidadeComposicao;
    uint32_t DataInclusao;
    uint8_t SituacaoItem;
    uint8_t TipoDescontoDigitado;
    uint8_t TipoProdutoServico;
    uint8_t SituacaoTributaria;
    uint8_t Reservado116[36];
};

// QHPC: one composition line of a kit item.
struct REG_QH_PVDAV_ITEM_COMPOSICAO {
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrRateadoDescontoEmRazaoDoKit;
    CY VlrRateadoDescontoUnitarioNoKit;
    CY VlrUnitarioIPI;
    CY VlrTotalItem;
    CY VlrTotalDesconto;
    CY VlrTotalIPI;
    CY VlrFinalItem;
    CY Aliquota;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroLote;
    uint8_t TipoProdutoServico;
    uint8_t SituacaoTributaria;
    uint8_t Reservado98[22];
};

// QHPL: the stock lot of an item or a composition line. The order of the
// FCI reference and of the two bytes differs from the interface record.
struct REG_QH_PVDAV_ITEM_LOTE {
    CY PIUnitario;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint32_t PonteiroVelmoControleFCI;
    uint8_t ConteudoImportado;
    uint8_t TipoProducao;
    uint8_t Reservado30[10];
};

// QHPP: one instalment.
struct REG_QH_PVDAV_PARCELA {
    CY VlrParcela;
    uint32_t DataVencimento;
    uint32_t NroParcela;
    uint8_t Reservado16[8];
};

// QHPO: the service-order data.
struct REG_QH_PVDAV_INFOOS {
    uint64_t ChaveCompostaSubstituido;  // the order this one substitutes; 0 = none
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroProdutoChave;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t Ano;
    uint8_t TipoItemConserto;
    char NumeroSerie[52];
    char Placa[10];
    char Renavam[12];
    uint8_t Reservado101[27];
};

// QHPA: one logged change of an item.
struct REG_QH_PVDAV_LOG {
    CY Quantidade;
    CY VlrUnitario;
    CY VlrDescontoUnitario;
    CY VlrFinalItem;
    CY Aliquota;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroUsuario;
    uint32_t DataAlteracao;
    uint32_t HoraAlteracao;
    uint8_t SituacaoItem;
    uint8_t TipoProdutoServico;
    uint8_t SituacaoTributaria;
    uint8_t TipoAlteracao;
    uint8_t Reservado60[36];
};

// QHPR: relationship records; opened with the group, never read or written.
struct REG_QH_PVDAV_RELACIONAMENTO {
    uint8_t Dados[16];
};

// QHPVDAVC.DAT: the last number given in one series of one branch.
struct REG_QH_PVDAV_CTRL {
    int64_t UltimoNumeroSequencial;
    uint32_t PonteiroFilial;
    uint8_t TiposPVDAV;  // TipoPVDAV bits that count in this series
    uint8_t Reservado13[11];
};
#pragma pack(pop)

static_assert(sizeof(REG_QH_PVDAV) == 272);
static_assert(offsetof(REG_QH_PVDAV, NumeroSequencial) == 64);
static_assert(offsetof(REG_QH_PVDAV, PonteiroMensagem) == 72);
static_assert(offsetof(REG_QH_PVDAV, PonteiroTabelaPrecoProduto) == 88);
static_assert(offsetof(REG_QH_PVDAV, PonteiroFilial) == 104);
static_assert(offsetof(REG_QH_PVDAV, ChaveAgrupadorPVDAV) == 124);
static_assert(offsetof(REG_QH_PVDAV, Reservado128) == 128);
static_assert(offsetof(REG_QH_PVDAV, PonteiroItem) == 136);
static_assert(offsetof(REG_QH_PVDAV, PonteiroParcela) == 152);
static_assert(offsetof(REG_QH_PVDAV, DataGravacao) == 160);
static_assert(offsetof(REG_QH_PVDAV, PonteiroQuemGerou) == 168);
static_assert(offsetof(REG_QH_PVDAV, NumeroCOOCF) == 176);
static_assert(offsetof(REG_QH_PVDAV, PonteiroInfoOS) == 184);
static_assert(offsetof(REG_QH_PVDAV, ModuloQuemGerou) == 188);
static_assert(offsetof(REG_QH_PVDAV, Situacao) == 191);
static_assert(offsetof(REG_QH_PVDAV, Excluido) == 192);
static_assert(offsetof(REG_QH_PVDAV, DescontoAutorizado) == 193);
static_assert(offsetof(REG_QH_PVDAV, PonteiroLog) == 232);
static_assert(offsetof(REG_QH_PVDAV, MD5Registro) == 240);

static_assert(sizeof(REG_QH_PVDAV_ITEM) == 152);
static_assert(offsetof(REG_QH_PVDAV_ITEM, PonteiroComplemento) == 80);
static_assert(offsetof(REG_QH_PVDAV_ITEM, PonteiroProdutoServicoChave) == 88);
static_assert(offsetof(REG_QH_PVDAV_ITEM, PonteiroComposicao) == 92);
static_assert(offsetof(REG_QH_PVDAV_ITEM, PonteiroLote) == 96);
static_assert(offsetof(REG_QH_PVDAV_ITEM, QuantidadeComposicao) == 104);
static_assert(offsetof(REG_QH_PVDAV_ITEM, DataInclusao) == 108);
static_assert(offsetof(REG_QH_PVDAV_ITEM, SituacaoItem) == 112);
static_assert(offsetof(REG_QH_PVDAV_ITEM, SituacaoTributaria) == 115);

static_assert(sizeof(REG_QH_PVDAV_ITEM_COMPOSICAO) == 120);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, Aliquota) == 80);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, PonteiroProdutoServicoChave) == 88);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, PonteiroLote) == 92);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, TipoProdutoServico) == 96);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, SituacaoTributaria) == 97);

static_assert(sizeof(REG_QH_PVDAV_ITEM_LOTE) == 40);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, PonteiroLocalArmazenagem) == 8);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, PonteiroForLote) == 20);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, PonteiroVelmoControleFCI) == 24);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, ConteudoImportado) == 28);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, TipoProducao) == 29);

static_assert(sizeof(REG_QH_PVDAV_PARCELA) == 24);
static_assert(offsetof(REG_QH_PVDAV_PARCELA, DataVencimento) == 8);
static_assert(offsetof(REG_QH_PVDAV_PARCELA, NroParcela) == 12);

static_assert(sizeof(REG_QH_PVDAV_INFOOS) == 128);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, PonteiroEquipamento) == 8);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, Ano) == 24);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, TipoItemConserto) == 26);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, NumeroSerie) == 27);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, Placa) == 79);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, Renavam) == 89);

static_assert(sizeof(REG_QH_PVDAV_LOG) == 96);
static_assert(offsetof(REG_QH_PVDAV_LOG, PonteiroProdutoServicoChave) == 40);
static_assert(offsetof(REG_QH_PVDAV_LOG, HoraAlteracao) == 52);
static_assert(offsetof(REG_QH_PVDAV_LOG, SituacaoItem) == 56);
static_assert(offsetof(REG_QH_PVDAV_LOG, TipoAlteracao) == 59);

static_assert(sizeof(REG_QH_PVDAV_RELACIONAMENTO) == 16);

static_assert(sizeof(REG_QH_PVDAV_CTRL) == 24);
static_assert(offsetof(REG_QH_PVDAV_CTRL, PonteiroFilial) == 8);
static_assert(offsetof(REG_QH_PVDAV_CTRL, TiposPVDAV) == 12);
