#pragma once
// The records that cross the printer driver interface, byte for byte as the
// callers lay them out. List structs carry a native pointer to an array; the
// array the driver hands out is freed by the caller with array delete.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

#pragma pack(push, 1)

// A date and time at the driver boundary: yyyymmdd and hhmmss; 0 = none.
struct REG_VBDRIVER_DATA_HORA {
    uint32_t Data;
    uint32_t Hora;
};
static_assert(sizeof(REG_VBDRIVER_DATA_HORA) == 8);

// Printer status flags. Bytes 0, 1 and 17 are what the system reads; the
// others are this emulator's own (see README).
struct REG_VBDRIVER_STATUS_IMPRESSORA {
    uint8_t SemPapel;                    // 0
    uint8_t PoucoPapel;                  // 1
    uint8_t CupomAberto;                 // 2
    uint8_t DocumentoNaoFiscalAberto;    // 3 management report or linked voucher
    uint8_t GavetaAberta;                // 4
    uint8_t DiaAberto;                   // 5 day opening made
    uint8_t ReducaoZPendente;            // 6
    uint8_t DiaBloqueado;                // 7 Z of today already made
    uint8_t FasePagamento;               // 8 open coupon totalised
    uint8_t RelatorioGerencialAberto;    // 9
    uint8_t ComprovanteVinculadoAberto;  // 10
    uint8_t MovimentoIniciado;           // 11 the movement day has documents
    uint8_t Reservado[5];                // 12..16
    uint8_t HorarioVerao;                // 17
    uint8_t Reservado2;                  // 18
};
static_assert(sizeof(REG_VBDRIVER_STATUS_IMPRESSORA) == 19);
static_assert(offsetof(REG_VBDRIVER_STATUS_IMPRESSORA, HorarioVerao) == 17);

struct REG_VBDRIVER_CUPOM_FISCAL {
    CY Acrescimo;             // 0 surcharge of the payment condition
    CY Desconto;              // 8 discount of the payment condition + special
    int64_t NumeroPVDAV;      // 16
    char Cifrao[2];           // 24 "$$"
    uint8_t TipoOrigem;       // 26
    char CpfCnpj[31];         // 27, 30 characters
    char Nome[31];            // 58, 30 characters
    char Codigo[12];          // 89, 11 characters
    char Endereco[80];        // 101, 79 characters
    char InfoEquipamento[69]; // 181, 68 characters
    uint8_t Reservado[6];     // 250
};
static_assert(sizeof(REG_VBDRIVER_CUPOM_FISCAL) == 256);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, TipoOrigem) == 26);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, CpfCnpj) == 27);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, Nome) == 58);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, Codigo) == 89);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, Endereco) == 101);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL, InfoEquipamento) == 181);

struct REG_VBDRIVER_CUPOM_FISCAL_ITEM {
    CY Quantidade;            // 0
    CY VlrUnitario;           // 8
    CY VlrDesconto;           // 16 total discount of the item
    CY Aliquota;              // 24
    uint8_t CasasQuantidade;  // 32
    uint8_t CasasUnitario;    // 33
    uint8_t SituacaoTributaria;  // 34 'T', 'F', 'I', 'N', 'S'
    uint8_t ProducaoPropria;  // 35 IPPT "P"
    uint8_t TipoItem;         // 36 'P' product, 'S' service
    char Unidade[4];          // 37, 3 characters
    char CodigoAliquota[4];   // 41, 3 characters
    char CodigoProduto[21];   // 45, 20 characters
    char Descricao[151];      // 66, 150 characters
    uint8_t Reservado[7];     // 217
};
static_assert(sizeof(REG_VBDRIVER_CUPOM_FISCAL_ITEM) == 224);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL_ITEM, CasasQuantidade) == 32);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL_ITEM, Unidade) == 37);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL_ITEM, CodigoAliquota) == 41);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL_ITEM, CodigoProduto) == 45);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FISCAL_ITEM, Descricao) == 66);

struct REG_VBDRIVER_ACRESC_DESC_ITEM_CF {
    uint16_t NumeroItem;     // 0, from 1
    uint8_t Reservado[6];    // 2
    CY VlrDesconto;          // 8 the item's total discount (replaces the former one)
    uint8_t Reservado2[8];   // 16
};
static_assert(sizeof(REG_VBDRIVER_ACRESC_DESC_ITEM_CF) == 24);
static_assert(offsetof(REG_VBDRIVER_ACRESC_DESC_ITEM_CF, VlrDesconto) == 8);

struct REG_VBDRIVER_CUPOM_FORMA_PAGTO {
    CY Valor;               // 0
    uint32_t Parcelas;      // 8
    char Totalizador[21];   // 12, no terminating zero when full
    char Descricao[81];     // 33
    uint8_t Reservado[6];   // 114
};
static_assert(sizeof(REG_VBDRIVER_CUPOM_FORMA_PAGTO) == 120);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FORMA_PAGTO, Totalizador) == 12);
static_assert(offsetof(REG_VBDRIVER_CUPOM_FORMA_PAGTO, Descricao) == 33);

// The caller's array.
struct REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO {
    uint32_t Quantidade;
    REG_VBDRIVER_CUPOM_FORMA_PAGTO* Lista;
};
static_assert(offsetof(REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO, Lista) == 4);

struct REG_VBDRIVER_COMPROVANTE_NAO_FISCAL {
    CY Valor;               // 0
    uint32_t COO;           // 8 COO of the coupon
    uint16_t Parcelas;      // 12
    char Totalizador[21];   // 14
    char CpfCnpj[31];       // 35
    char Nome[31];          // 66
    char Endereco[80];      // 97
    uint8_t Reservado[7];   // 177
};
static_assert(sizeof(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL) == 184);
static_assert(offsetof(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL, Totalizador) == 14);
static_assert(offsetof(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL, CpfCnpj) == 35);
static_assert(offsetof(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL, Nome) == 66);
static_assert(offsetof(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL, Endereco) == 97);

struct REG_VBDRIVER_DADOS_CHEQUE {
    CY Valor;               // 0
    uint32_t Data;          // 8 yyyymmdd
    uint32_t Banco;         // 12
    char Cidade[26];        // 16
    char Favorecido[66];    // 42
    char Mensagem[82];      // 108
    uint8_t Reservado[2];   // 190
};
static_assert(sizeof(REG_VBDRIVER_DADOS_CHEQUE) == 192);
static_assert(offsetof(REG_VBDRIVER_DADOS_CHEQUE, Favorecido) == 42);
static_assert(offsetof(REG_VBDRIVER_DADOS_CHEQUE, Mensagem) == 108);

// One programmed payment form (40 bytes); the name is zero-terminated.
struct REG_VBDRIVER_FORMA_PAGAMENTO {
    uint16_t Indice;        // 0, from 1
    uint8_t Vinculado;      // 2 accepts linked vouchers
    uint8_t Reservado[5];   // 3
    CY ValorAcumulado;      // 8 received today
    uint8_t Reservado2;     // 16
    char Nome[23];          // 17
};
static_assert(sizeof(REG_VBDRIVER_FORMA_PAGAMENTO) == 40);
static_assert(offsetof(REG_VBDRIVER_FORMA_PAGAMENTO, Nome) == 17);

struct REG_VBDRIVER_LISTA_FORMA_PAGAMENTO {
    uint32_t Quantidade;
    REG_VBDRIVER_FORMA_PAGAMENTO* Lista;
};
static_assert(offsetof(REG_VBDRIVER_LISTA_FORMA_PAGAMENTO, Lista) == 4);

struct REG_VBDRIVER_RELATORIO_GERENCIAL {
    uint16_t Indice;        // 0
    char Nome[16];          // 2, zero-terminated
};
static_assert(sizeof(REG_VBDRIVER_RELATORIO_GERENCIAL) == 18);

struct REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL {
    uint32_t Quantidade;
    REG_VBDRIVER_RELATORIO_GERENCIAL* Lista;
};
static_assert(offsetof(REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL, Lista) == 4);

struct REG_VBDRIVER_ALIQUOTA {
    CY Aliquota;            // 0
    char Codigo[6];         // 8, no terminating zero when full
    uint8_t ISSQN;          // 14
    uint8_t Zero;           // 15
};
static_assert(sizeof(REG_VBDRIVER_ALIQUOTA) == 16);

struct REG_VBDRIVER_LISTA_ALIQUOTAS {
    uint16_t Quantidade;    // in a 4-byte slot
    uint8_t Reservado[2];
    REG_VBDRIVER_ALIQUOTA* Lista;
};
static_assert(offsetof(REG_VBDRIVER_LISTA_ALIQUOTAS, Lista) == 4);

struct REG_VBDRIVER_TOTALIZADOR_ALIQUOTA_RZ {
    CY Aliquota;            // 0
    CY Valor;               // 8
    uint8_t ISSQN;          // 16
    uint8_t Reservado[7];
};
static_assert(sizeof(REG_VBDRIVER_TOTALIZADOR_ALIQUOTA_RZ) == 24);

struct REG_VBDRIVER_TOTALIZADOR_NAO_FISCAL_RZ {
    CY Valor;               // 0
    char Descricao[24];     // 8, zero-terminated
};
static_assert(sizeof(REG_VBDRIVER_TOTALIZADOR_NAO_FISCAL_RZ) == 32);

// The data of a Z reduction; also the fiscal memory record of each Z.
struct REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z {
    REG_VBDRIVER_TOTALIZADOR_ALIQUOTA_RZ Aliquotas[16];      // 0
    REG_VBDRIVER_TOTALIZADOR_NAO_FISCAL_RZ NaoFiscais[28];   // 384
    CY GrandeTotal;            // 1280
    CY IsencaoICMS;            // 1288
    CY IsencaoISSQN;           // 1296
    CY NaoIncidenciaICMS;      // 1304
    CY NaoIncidenciaISSQN;     // 1312
    CY SubstituicaoICMS;       // 1320
    CY SubstituicaoISSQN;      // 1328
    CY DescontoICMS;           // 1336
    CY DescontoISSQN;          // 1344
    CY DescontoNaoFiscal;      // 1352
    CY AcrescimoICMS;          // 1360
    CY AcrescimoISSQN;         // 1368
    CY AcrescimoNaoFiscal;     // 1376
    CY CancelamentoICMS;       // 1384
    CY CancelamentoISSQN;      // 1392
    CY CancelamentoNaoFiscal;  // 1400
    uint32_t COO;              // 1408 COO of the Z
    uint32_t GNF;              // 1412 counter kind 1
    uint32_t CCF;              // 1416 counter kind 3
    uint32_t GRG;              // 1420 counter kind 5
    uint32_t CDC;              // 1424 counter kind 6
    uint32_t DataMovimento;    // 1428
    uint16_t CON[30];          // 1432 kind 10: per non-fiscal totaliser
    uint16_t CER[30];          // 1492 kind 11: per management report
    uint16_t CRO;              // 1552
    uint16_t CRZ;              // 1554
    uint16_t CFC;              // 1556 kind 2: fiscal coupons cancelled
    uint16_t CFD;              // 1558 kind 4: fiscal coupons with a discount
    uint16_t NCN;              // 1560 kind 7: non-fiscal documents cancelled
    uint16_t CCDC;             // 1562 kind 8: linked vouchers cancelled
    uint16_t CIC;              // 1564 kind 9: coupon items cancelled
    uint16_t QuantidadeAliquotas;    // 1566
    uint16_t QuantidadeNaoFiscais;   // 1568
    uint16_t QuantidadeCON;          // 1570
    uint16_t QuantidadeCER;          // 1572
    uint8_t ModoReducao;             // 1574: 0 by command, 1 automatic
    uint8_t Reservado;
};
static_assert(sizeof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z) == 1576);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, NaoFiscais) == 384);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, GrandeTotal) == 1280);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, CancelamentoNaoFiscal) == 1400);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, COO) == 1408);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, DataMovimento) == 1428);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, CON) == 1432);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, CER) == 1492);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, CRO) == 1552);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, CIC) == 1564);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, QuantidadeAliquotas) == 1566);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, QuantidadeCER) == 1572);
static_assert(offsetof(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z, ModoReducao) == 1574);

struct REG_VBDRIVER_CONFIG_IMPRESSORA {
    char Porta[10];         // 0, zero-filled
    char ModoGaveta[2];     // 10: '1' or '0', then zero
    uint8_t Reservado[2];   // 12
};
static_assert(sizeof(REG_VBDRIVER_CONFIG_IMPRESSORA) == 14);

#pragma pack(pop)
