/*
 * Lays out the credit verdict as 32 packed bytes, one byte per reason, behind a record class with
 * an accessor pair for each.
 */
#pragma once
// The ERP's verdict on a sale on credit to a client: one flag per reason to
// refuse it.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Each reason has a byte of its own, so several can be set at once and a caller has to look at all
// five, not stop at one.
struct _REG_QH_LIMITE_CREDITOPS {
    uint8_t FaturaUltrapassaCredito;
    uint8_t TitulosVencidosUltrapassamCredito;
    uint8_t VlrDocumentoInferiorAoVlrMinimo;
    uint8_t VendaBloqueada;
    uint8_t MaiorAtrasoSuperiorAoLimiteDiasAtraso;
    // Five flags + 27 = 32; a sixth flag would take byte 5 and leave 26 here, keeping the size.
    uint8_t Reservado5[27];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_LIMITE_CREDITOPS, 32);
VB_OFFSET(_REG_QH_LIMITE_CREDITOPS, FaturaUltrapassaCredito, 0);
VB_OFFSET(_REG_QH_LIMITE_CREDITOPS, TitulosVencidosUltrapassamCredito, 1);
VB_OFFSET(_REG_QH_LIMITE_CREDITOPS, VlrDocumentoInferiorAoVlrMinimo, 2);
VB_OFFSET(_REG_QH_LIMITE_CREDITOPS, VendaBloqueada, 3);
VB_OFFSET(_REG_QH_LIMITE_CREDITOPS, MaiorAtrasoSuperiorAoLimiteDiasAtraso, 4);

class CQHDadosLimiteCredito : public CQHDadosReg<_REG_QH_LIMITE_CREDITOPS> {
public:
    ~CQHDadosLimiteCredito() override;

    VB_CAMPO(uint8_t, FaturaUltrapassaCredito);
    VB_CAMPO(uint8_t, TitulosVencidosUltrapassamCredito);
    VB_CAMPO(uint8_t, VlrDocumentoInferiorAoVlrMinimo);
    VB_CAMPO(uint8_t, VendaBloqueada);
    VB_CAMPO(uint8_t, MaiorAtrasoSuperiorAoLimiteDiasAtraso);
};
