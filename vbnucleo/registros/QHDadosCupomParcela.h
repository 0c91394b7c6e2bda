/*
 * Plain value record: a fixed 40-byte struct with typed accessors over it. It has no list or text
 * of its own, so it overrides nothing but the destructor.
 */
#pragma once
// One instalment of a coupon payment. Element of CQHDadosCupomPagamento's list
// Parcela.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_PARCELAPS {
    CY VlrRecebido;
    CY VlrParcela;
    uint32_t DataVencimento;
    uint32_t NroParcela;
    // Fills bytes 24 to 39: 8 + 8 + 4 + 4 + 16 = 40, the stated size. A new field should take its
    // bytes from here so that the total stays.
    uint8_t Reservado24[16];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_PARCELAPS, 40);
VB_OFFSET(_REG_QH_CUPOM_PARCELAPS, VlrRecebido, 0);
VB_OFFSET(_REG_QH_CUPOM_PARCELAPS, VlrParcela, 8);
VB_OFFSET(_REG_QH_CUPOM_PARCELAPS, DataVencimento, 16);
VB_OFFSET(_REG_QH_CUPOM_PARCELAPS, NroParcela, 20);

class CQHDadosCupomParcela : public CQHDadosReg<_REG_QH_CUPOM_PARCELAPS> {
public:
    ~CQHDadosCupomParcela() override;

    VB_CAMPO(CY, VlrRecebido);
    VB_CAMPO(CY, VlrParcela);
    VB_CAMPO(uint32_t, DataVencimento);
    VB_CAMPO(uint32_t, NroParcela);
};
