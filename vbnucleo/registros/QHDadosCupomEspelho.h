#pragma once
// One line of a fiscal coupon's mirror: an item event in the order it happened.
// Element of CQHDadosCupom's list ItemEspelho.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_ESPELHOPS {
    uint32_t IndiceItem;       // NumeroItem of the item concerned, from 1
    uint8_t TipoMovimentacao;  // event, one of the kMovimentacao codes
    uint8_t Reservado5[19];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_ESPELHOPS, 24);
VB_OFFSET(_REG_QH_CUPOM_ESPELHOPS, IndiceItem, 0);
VB_OFFSET(_REG_QH_CUPOM_ESPELHOPS, TipoMovimentacao, 4);

class CQHDadosCupomEspelho : public CQHDadosReg<_REG_QH_CUPOM_ESPELHOPS> {
public:
    // Mirror events of TipoMovimentacao.
    static constexpr uint8_t kMovimentacaoVenda = 1;
    static constexpr uint8_t kMovimentacaoDesconto = 2;
    static constexpr uint8_t kMovimentacaoAcrescimo = 4;
    static constexpr uint8_t kMovimentacaoCancelamento = 6;

    ~CQHDadosCupomEspelho() override;

    VB_CAMPO(uint32_t, IndiceItem);
    VB_CAMPO(uint8_t, TipoMovimentacao);
};
