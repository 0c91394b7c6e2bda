/*
 * Describes a packed 40-byte line with a rate, an amount sold and a tax situation, exposed through
 * generated accessors over the zero-initialised struct of CQHDadosReg.
 */
#pragma once
// One line of the report of sales by tax rate.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_REL_TOTALIZADORES_ALIQUOTASPS {
    // CY counts ten-thousandths, so 18 percent is stored as 180000.
    CY Aliquota;  // percent
    CY VlrTotalVendido;
    uint8_t SituacaoTributaria;  // one-character tax situation code
    // Starts at 8 + 8 + 1 = 17 and fills the struct to 40 bytes.
    uint8_t Reservado17[23];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, 40);
VB_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, Aliquota, 0);
VB_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, VlrTotalVendido, 8);
VB_OFFSET(_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS, SituacaoTributaria, 16);

class CQHDadosRelTotalizadoresAliquotas
    : public CQHDadosReg<_REG_QH_REL_TOTALIZADORES_ALIQUOTASPS> {
public:
    ~CQHDadosRelTotalizadoresAliquotas() override;

    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(CY, VlrTotalVendido);
    VB_CAMPO(uint8_t, SituacaoTributaria);
};
