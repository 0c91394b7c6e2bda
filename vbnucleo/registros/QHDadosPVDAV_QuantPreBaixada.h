/*
 * Lays out a 24-byte packed struct pairing a quantity with a product key and wraps it in a record
 * class with generated accessors.
 */
#pragma once
// The quantity of one product already reserved by pre-sales and DAVs not yet sold.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_QUANT_PREBAIXADA_PVPS {
    CY Quantidade;
    uint32_t PonteiroProdutoServicoChave;
    // Starts at 8 + 4 = 12 and fills up to 24, so a new field must be taken out of it.
    uint8_t Reservado12[12];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_QUANT_PREBAIXADA_PVPS, 24);
VB_OFFSET(_REG_QH_QUANT_PREBAIXADA_PVPS, Quantidade, 0);
VB_OFFSET(_REG_QH_QUANT_PREBAIXADA_PVPS, PonteiroProdutoServicoChave, 8);

class CQHDadosPVDAV_QuantPreBaixada : public CQHDadosReg<_REG_QH_QUANT_PREBAIXADA_PVPS> {
public:
    ~CQHDadosPVDAV_QuantPreBaixada() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
};
