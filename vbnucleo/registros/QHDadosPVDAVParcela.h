/*
 * Lays out a 40-byte packed struct for one instalment and wraps it in a record class with
 * generated accessors for the amount, due date and number.
 */
#pragma once
// One instalment of a pre-sale or DAV. Element of CQHDadosPVDAV's list Parcela.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_PARCELAPS {
    CY VlrParcela;
    uint32_t DataVencimento;
    uint32_t NroParcela;
    // Starts at 8 + 4 + 4 = 16 and fills up to 40; a field added here must shorten it equally.
    uint8_t Reservado16[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_PARCELAPS, 40);
VB_OFFSET(_REG_QH_PVDAV_PARCELAPS, VlrParcela, 0);
VB_OFFSET(_REG_QH_PVDAV_PARCELAPS, DataVencimento, 8);
VB_OFFSET(_REG_QH_PVDAV_PARCELAPS, NroParcela, 12);

class CQHDadosPVDAVParcela : public CQHDadosReg<_REG_QH_PVDAV_PARCELAPS> {
public:
    ~CQHDadosPVDAVParcela() override;

    VB_CAMPO(CY, VlrParcela);
    VB_CAMPO(uint32_t, DataVencimento);
    VB_CAMPO(uint32_t, NroParcela);
};
