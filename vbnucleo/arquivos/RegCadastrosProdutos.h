/*
 * Fixes the byte layout of a 384-byte product or service record and of nine smaller record kinds
 * for its tax rates, composition, fiscal and extra data and grades. The smaller kinds have no
 * named field for the product they belong to, so their owner has to be known from elsewhere; the
 * main record sets aside two runs of bytes for its dependent records. Packing to one byte makes
 * each size the plain sum of its fields, and the figures at the end restate those sizes and
 * offsets. Widening one field moves the ones after it, so a neighbour must shrink to hold the
 * total.
 */
#pragma once
// Disk records of products and services with their dependants and grades as
// the ERP update run writes them ("QHPROSRV.DAT", "QHPSICMS.DAT",
// "QHPSAIPI.DAT", "QHPSPCOF.DAT", "QHPSAISS.DAT", "QHPSCOMP.DAT",
// "QHPSINFI.DAT", "QHPSINEX.DAT", "QHPRGRAD.DAT", "QHPRGRIT.DAT"). Byte-exact.
// "PonteiroVelmo*" fields hold ERP record numbers; the other "Ponteiro*"
// fields hold positions in the local files, filled after the run.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct REG_QH_PRODUTO_SERVICO {
    // CY is the Windows currency type, a 64-bit integer scaled by 10,000: a price of 12.34 is held
    // as 123400. Reading the eight bytes as a floating-point number gives nonsense.
    CY ValorUnitario;
    CY DescontoSugerido;
    uint32_t PonteiroVelmoProdutoServico;
    uint32_t PonteiroVelmoGrade1;
    uint32_t PonteiroVelmoGrade2;
    uint32_t PonteiroVelmoGrade3;
    uint32_t PonteiroVelmoUnidadeMedida;
    uint32_t PonteiroUnidadeMedida;
    // Bytes 40 to 71. Despite the name they are not spare room: code that rewrites a record has to
    // carry them over unchanged, or what the writer keeps there is lost.
    uint8_t Reservado40[32];  // dependent records, the writer's
    uint32_t CodigoServicoLei116;
    uint8_t Reservado76[30];  // dependent records, the writer's
    uint16_t CodigoTIPI;
    char CodigoProdutoServicoVelmo[16];
    char ReferenciaPrincipal[18];
    char NomeProdutoServico[120];
    char CodigoNCM[18];
    char CodigoExImpostoImportacao[4];
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorPPT;
    uint8_t IndicadorIAT;
    uint8_t EhKitProduto;
    uint8_t Reservado289[63];
    // Starts at 289 + 63 = 352 and fills the record up to 384, so new fields cannot be added
    // behind it.
    uint8_t Carimbo[32];  // the writer's stamp
};

struct REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS {
    CY AliquotaICMS;
    CY AliquotaICMSST;
    CY PercentualReducaoBC;
    uint32_t PonteiroVelmoFilial;
    // Until it is filled after the run, only the ERP number in the field above identifies the
    // branch.
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoEstado;
    char SiglaUF[4];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    uint8_t SituacaoTributaria;
    // One byte wide, unlike the four-byte ERP numbers above, so values over 255 do not fit.
    // PonteiroVelmoCSOSN has the same limit.
    uint8_t PonteiroVelmoSituacaoTributaria;
    uint8_t PonteiroVelmoCSOSN;
    uint8_t Reservado51[5];
};

struct REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI {
    CY AliquotaValorIPI;
    CY PercentualReducaoBCIPI;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroFilial;
    // As a plain number the date sorts by calendar: 20241231 is less than 20250101, so an integer
    // comparison is enough to test validity.
    uint32_t DataValidadeReducaoBCIPI;  // yyyymmdd
    uint8_t TipoIPI;
    uint8_t ImunidadeIsencaoNaoTributadaIPI;
    uint8_t SuspensaoOuAliquotaZeroIPI;
    uint8_t CodigoPeriodoApuracaoIPI;
    char CodigoTributacaoSaidaIPI[4];
    uint8_t Reservado36[4];
};

// One record layout for the PIS and the COFINS entries.
struct REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS {
    CY FatorIncidencia;
    CY AliquotaDiferenciada;
    CY Aliquota;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroFilial;
    uint32_t DataInicioVigencia;  // yyyymmdd
    // Test for 0 before comparing. With an open end, a check such as "20250310 <=
    // DataFinalVigencia" is false and would drop a rate that is still in force.
    uint32_t DataFinalVigencia;   // yyyymmdd, 0 for an open end
    // Held as a number, while the ICMS record keeps its tax codes as text, so leading zeros are
    // not kept: a code 01 is stored as 1 and must be padded again for display.
    uint16_t CST;
    uint16_t CSTDiferenciada;
    uint8_t Reservado44[4];
};

struct REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS {
    CY AliquotaISS;
    // ISS is a municipal tax, so the rate depends on the municipality; this record has no branch
    // field, unlike the other rate records.
    uint32_t PonteiroVelmoMunicipio;
    uint8_t Reservado12[4];
};

struct REG_QH_PRODUTO_SERVICO_COMPOSICAO {
    CY Quantidade;
    // This field and the next hold ERP numbers although their names lack "Velmo", so the naming
    // rule given at the top does not apply to them. Using them as local positions would reach the
    // wrong records.
    uint32_t PonteiroFilial;             // ERP pointer
    uint32_t PonteiroProdutoComposicao;  // ERP pointer
    uint8_t Reservado16[8];
    uint16_t PonteiroComposicaoItemGrade1;
    uint16_t PonteiroComposicaoItemGrade2;
    uint16_t PonteiroComposicaoItemGrade3;
    uint8_t TipoProdutoServico;  // 'P'
    uint8_t Reservado31[1];
};

struct REG_QH_PRODUTO_SERVICO_INFO_FISCAL {
    uint8_t Reservado0[4];
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoContaContabilSPED;
    uint16_t CodigoTipoItem;
    uint8_t TotalAproximadoTributosEmValor;
    // Takes the offset from 15 to 28, which puts the pointer at 28 and the CY at 32, both on their
    // natural boundaries.
    uint8_t Reservado15[13];
    uint32_t PonteiroVelmoNaturezaReceita;
    CY TotalAproximadoTributos;
};

struct REG_QH_PRODUTO_SERVICO_INFO_EXTRA {
    uint8_t Reservado0[4];
    uint32_t PonteiroVelmoFilial;
    uint8_t Reservado8[12];
    uint32_t PonteiroVelmoCategoria1;
    uint32_t PonteiroVelmoCategoria2;
    uint32_t PonteiroVelmoCategoria3;
    uint8_t UtilizaBalancaVenda;
    uint8_t Reservado33[23];
};

struct REG_QH_PRODUTO_GRADE {
    uint8_t Reservado0[4];
    uint16_t PonteiroGrade;
    uint8_t Reservado6[2];
    // The mark lives in the record itself, so a marked grade still takes up its 48 bytes and the
    // positions of later records do not shift.
    uint8_t Excluido;
    uint8_t Reservado9[39];
};

struct REG_QH_PRODUTO_GRADE_ITEM {
    uint16_t PonteiroItemGrade;
    char CodigoItemGrade[6];
    char DescricaoItemGrade[52];
    uint8_t Excluido;
    uint8_t Reservado61[3];
};
#pragma pack(pop)

// 384 is the stamp's offset 352 plus its 32 bytes. Not every field is listed: PonteiroVelmoGrade2
// and PonteiroVelmoGrade3 lie between 20 and 32 without entries, so swapping them would not show
// up here.
VB_TAMANHO(REG_QH_PRODUTO_SERVICO, 384);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, PonteiroVelmoProdutoServico, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, PonteiroVelmoGrade1, 20);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, PonteiroVelmoUnidadeMedida, 32);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, PonteiroUnidadeMedida, 36);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, CodigoServicoLei116, 72);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, CodigoTIPI, 106);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, CodigoProdutoServicoVelmo, 108);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, ReferenciaPrincipal, 124);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, NomeProdutoServico, 142);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, CodigoNCM, 262);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, CodigoExImpostoImportacao, 280);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, TipoProdutoServico, 284);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, EhKitProduto, 288);
VB_OFFSET(REG_QH_PRODUTO_SERVICO, Carimbo, 352);

// 56 is three CY (24), three pointers (12), three four-character texts (12), three single bytes
// and five reserved ones.
VB_TAMANHO(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, 56);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, AliquotaICMSST, 8);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, PercentualReducaoBC, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, PonteiroVelmoFilial, 24);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, PonteiroVelmoEstado, 32);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, SiglaUF, 36);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, CodigoSituacaoTributaria, 40);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, CodigoCSOSN, 44);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, SituacaoTributaria, 48);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS, PonteiroVelmoCSOSN, 50);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI, 40);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI, PonteiroVelmoFilial, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI, DataValidadeReducaoBCIPI, 24);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI, TipoIPI, 28);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI, CodigoTributacaoSaidaIPI, 32);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, 48);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, Aliquota, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, PonteiroVelmoFilial, 24);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, DataInicioVigencia, 32);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, DataFinalVigencia, 36);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, CST, 40);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, CSTDiferenciada, 42);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS, PonteiroVelmoMunicipio, 8);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_COMPOSICAO, 32);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_COMPOSICAO, PonteiroFilial, 8);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_COMPOSICAO, PonteiroProdutoComposicao, 12);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_COMPOSICAO, PonteiroComposicaoItemGrade1, 24);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_COMPOSICAO, TipoProdutoServico, 30);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, 40);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, PonteiroVelmoFilial, 4);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, PonteiroVelmoContaContabilSPED, 8);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, CodigoTipoItem, 12);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, TotalAproximadoTributosEmValor, 14);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, PonteiroVelmoNaturezaReceita, 28);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_FISCAL, TotalAproximadoTributos, 32);

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_INFO_EXTRA, 56);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_EXTRA, PonteiroVelmoFilial, 4);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_EXTRA, PonteiroVelmoCategoria1, 20);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_EXTRA, PonteiroVelmoCategoria3, 28);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_INFO_EXTRA, UtilizaBalancaVenda, 32);

VB_TAMANHO(REG_QH_PRODUTO_GRADE, 48);
VB_OFFSET(REG_QH_PRODUTO_GRADE, PonteiroGrade, 4);
VB_OFFSET(REG_QH_PRODUTO_GRADE, Excluido, 8);

VB_TAMANHO(REG_QH_PRODUTO_GRADE_ITEM, 64);
VB_OFFSET(REG_QH_PRODUTO_GRADE_ITEM, CodigoItemGrade, 2);
VB_OFFSET(REG_QH_PRODUTO_GRADE_ITEM, DescricaoItemGrade, 8);
VB_OFFSET(REG_QH_PRODUTO_GRADE_ITEM, Excluido, 60);
