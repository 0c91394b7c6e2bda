/*
 * Describes the fiscal data of a product as a 48-byte packed record, with a class over CQHDadosReg
 * that exposes its fields. The approximate tax total has two possible meanings, and a separate
 * flag in the same record selects between them.
 */
#pragma once
// Fiscal-file data of a product for a branch. Element of CQHDadosProdutoServico's
// list InfoFiscal.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_INFO_FISCALPS {
    // In ten-thousandths: 135000 reads as 13.5 percent with the flag at 0, and as an amount of
    // 13.50 with it set.
    CY TotalAproximadoTributos;  // a percentage, or an amount when ...EmValor is set
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoContaContabilSPED;
    uint32_t PonteiroVelmoNaturezaReceita;
    uint16_t CodigoTipoItem;
    // Changing this alone gives the stored total a different meaning without converting it.
    uint8_t TotalAproximadoTributosEmValor;
    uint8_t Reservado27[21];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, 48);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, TotalAproximadoTributos, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoFilial, 12);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoContaContabilSPED, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoNaturezaReceita, 20);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, CodigoTipoItem, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, TotalAproximadoTributosEmValor, 26);

class CQHDadosProdutoServicoInfoFiscal : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS> {
public:
    ~CQHDadosProdutoServicoInfoFiscal() override;

    VB_CAMPO(CY, TotalAproximadoTributos);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoContaContabilSPED);
    VB_CAMPO(uint32_t, PonteiroVelmoNaturezaReceita);
    VB_CAMPO(uint16_t, CodigoTipoItem);
    VB_CAMPO(uint8_t, TotalAproximadoTributosEmValor);
};
