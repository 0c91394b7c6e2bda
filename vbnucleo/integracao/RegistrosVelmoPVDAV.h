/*
 * Lays out, byte for byte, how one sales document passes between the ERP and the PAF base. A
 * header record points to its items, its instalments, one service-order block and a message text,
 * and an item points on to its lots and complement. Fields named Ponteiro are integer record
 * numbers, not addresses; the memory pointers are the typed ones closing a record. With one-byte
 * packing an inserted field moves everything behind it, so new fields belong in the Reservado
 * bytes.
 */
#pragma once
// The ERP's own form of a pre-sale, DAV or service order: what the ERP
// writes into the PAF base and what it reads back (RegistrosVelmoBase.h
// gives the layout rules; sizes in comments are the 32-bit forms).

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

// Which ERP document produced a PAF document.
struct REG_VQ_QUEM_GEROU {
    // REG_VQ_PVDAV_V04 keeps these three values at 76, 80 and 138, not side by side, so they have
    // to be copied one by one and not as a 9-byte block.
    uint32_t PonteiroQuemGerou;
    uint32_t MesAnoQuemGerou;
    uint8_t ModuloQuemGerou;
};

struct REG_VQ_PVDAV_ITEM_LOTE_V04 {
    int64_t PIUnitario;
    uint32_t PonteiroVelmoControleFCI;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    uint8_t Reservado30[18];
};

struct REG_VQ_PVDAV_ITEM_V04 {
    int64_t Quantidade;
    int64_t VlrUnitario;
    int64_t VlrUnitarioIPI;
    int64_t VlrDescontoUnitario;
    uint32_t PonteiroVelmoProdutoServico;
    uint32_t PonteiroVelmoTabelaPreco;  // import only
    uint16_t PonteiroVelmoItemGrade[3];
    // A three-letter complement gives 4. A text of 65535 characters would wrap to 0 and read as no
    // complement.
    uint16_t TamanhoComplemento;  // length + 1, 0 without a complement
    uint8_t Servico;              // non-zero: a service
    // Holds up to 255 lots on export; on import it is a flag and gives no length for walking Lote
    // as an array.
    uint8_t QuantidadeLotes;      // export: count; import: non-zero means a lot
    uint8_t Reservado50[22];
    REG_VQ_PVDAV_ITEM_LOTE_V04* Lote;
    char* Complemento;
};

struct REG_VQ_PVDAV_PARCELA_V04 {
    int64_t VlrParcela;
    uint16_t DataVencimento;  // ERP day number; import only
    uint8_t Reservado10[14];
};

struct REG_VQ_PVDAV_INFO_OS_V04 {
    uint32_t PonteiroVelmoEquipamento;
    uint32_t PonteiroVelmoMarca;
    uint32_t PonteiroVelmoModelo;
    uint32_t PonteiroVelmoProduto;
    uint16_t PonteiroVelmoItemGrade[3];
    uint16_t Ano;
    uint8_t TipoItemConserto;
    char NumeroSerie[52];
    char Placa[10];
    char Renavam[12];
    uint8_t Reservado99[29];
};

struct REG_VQ_PVDAV_V04 {
    int64_t VlrTotalAPagar;
    int64_t VlrDescontoCondicaoPgto;
    int64_t VlrAcrescimosCondicaoPagto;
    int64_t VlrDescontoEspecial;
    int64_t VlrTotalAPagarExportado;
    int64_t VlrTotalDescontoItens;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoTabelaPrecoProduto;
    uint32_t PonteiroVelmoTabelaPrecoServico;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroVelmoCliente;
    uint32_t PonteiroVelmoFormaPagto;
    uint32_t PonteiroVelmoCondicaoPagto;
    uint32_t PonteiroQuemGerou;
    uint32_t MesAnoQuemGerou;
    uint32_t PonteiroCF;
    uint32_t PonteiroCNF;
    // Packing adds no gap, so these 4 bytes are what puts the 64-bit NumeroSequencial at 96, a
    // multiple of 8.
    uint8_t Reservado92[4];
    int64_t NumeroSequencial;
    // Position 5 in month 300 gives 5 * 4096 + 300 = 20780; the month has to stay below 4096 or it
    // would run into the position.
    uint32_t ReferenciaVelmo;  // (position << 12) | ERP month number
    uint32_t NumeroCOOCF;
    uint32_t NumeroCOOCNF;
    uint32_t DataGravacao;  // ERP day numbers in 32 bits
    uint32_t DataEmissaoCF;
    uint32_t DataEmissaoCNF;
    uint32_t QuantidadeItens;
    uint32_t QuantidadeParcelas;
    uint16_t TamanhoMensagem;  // length + 1, 0 without a message
    uint8_t ModuloQuemGerou;
    uint8_t OrdemServico;
    uint8_t Situacao;
    uint8_t Reservado141[31];
    REG_VQ_PVDAV_ITEM_V04* Itens;
    REG_VQ_PVDAV_PARCELA_V04* Parcelas;
    REG_VQ_PVDAV_INFO_OS_V04* InfoOS;
    char* Mensagem;
};

#pragma pack(pop)

VQQH_TAMANHO(REG_VQ_QUEM_GEROU, 9);
VQQH_TAMANHO(REG_VQ_PVDAV_ITEM_LOTE_V04, 48);
// The checked figure counts 8 bytes for each of the two pointers, the trailing one counts 4.
VQQH_TAMANHO(REG_VQ_PVDAV_ITEM_V04, 88);  // 80
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, PonteiroVelmoProdutoServico, 32);
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, PonteiroVelmoItemGrade, 40);
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, TamanhoComplemento, 46);
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, Servico, 48);
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, Lote, 72);
VQQH_OFFSET(REG_VQ_PVDAV_ITEM_V04, Complemento, 80);  // 76
VQQH_TAMANHO(REG_VQ_PVDAV_PARCELA_V04, 24);
VQQH_TAMANHO(REG_VQ_PVDAV_INFO_OS_V04, 128);
VQQH_OFFSET(REG_VQ_PVDAV_INFO_OS_V04, Ano, 22);
VQQH_OFFSET(REG_VQ_PVDAV_INFO_OS_V04, NumeroSerie, 25);
VQQH_OFFSET(REG_VQ_PVDAV_INFO_OS_V04, Placa, 77);
VQQH_OFFSET(REG_VQ_PVDAV_INFO_OS_V04, Renavam, 87);
VQQH_TAMANHO(REG_VQ_PVDAV_V04, 204);  // 192
VQQH_OFFSET(REG_VQ_PVDAV_V04, PonteiroVelmoFilial, 48);
VQQH_OFFSET(REG_VQ_PVDAV_V04, PonteiroVelmoCondicaoPagto, 72);
VQQH_OFFSET(REG_VQ_PVDAV_V04, PonteiroCNF, 88);
VQQH_OFFSET(REG_VQ_PVDAV_V04, NumeroSequencial, 96);
VQQH_OFFSET(REG_VQ_PVDAV_V04, ReferenciaVelmo, 104);
VQQH_OFFSET(REG_VQ_PVDAV_V04, DataGravacao, 116);
VQQH_OFFSET(REG_VQ_PVDAV_V04, QuantidadeItens, 128);
VQQH_OFFSET(REG_VQ_PVDAV_V04, TamanhoMensagem, 136);
VQQH_OFFSET(REG_VQ_PVDAV_V04, ModuloQuemGerou, 138);
VQQH_OFFSET(REG_VQ_PVDAV_V04, OrdemServico, 139);
VQQH_OFFSET(REG_VQ_PVDAV_V04, Situacao, 140);
// 172 is not a multiple of 8, so a 64-bit pointer lies unaligned here: read it through the record,
// not through the field's address.
VQQH_OFFSET(REG_VQ_PVDAV_V04, Itens, 172);
VQQH_OFFSET(REG_VQ_PVDAV_V04, Parcelas, 180);  // 176
VQQH_OFFSET(REG_VQ_PVDAV_V04, InfoOS, 188);     // 180
VQQH_OFFSET(REG_VQ_PVDAV_V04, Mensagem, 196);   // 184
