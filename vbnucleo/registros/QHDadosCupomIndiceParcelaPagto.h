#pragma once
// The share of one instalment that a payment method settled; the link lets the
// rules take the amount back when the method is removed. Element of
// CQHDadosCupomFormaPagamento's list IndiceParcela.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS {
    CY VlrRecebidoParcela;
    uint32_t IndiceParcela;
    uint8_t Reservado12[16];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, 28);
VB_OFFSET(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, VlrRecebidoParcela, 0);
VB_OFFSET(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, IndiceParcela, 8);

class CQHDadosCupomIndiceParcelaPagto : public CQHDadosReg<_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS> {
public:
    ~CQHDadosCupomIndiceParcelaPagto() override;

    VB_CAMPO(CY, VlrRecebidoParcela);
    VB_CAMPO(uint32_t, IndiceParcela);
};
