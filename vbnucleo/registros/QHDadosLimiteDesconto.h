/*
 * Lays out one user's discount limit as 24 packed bytes behind a record class with accessors.
 */
#pragma once
// Discount limit of one user at one branch. Element of CQHDadosMestreFilial's
// list LimiteDesconto.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_LIMITE_DESCONTOPS {
    // CY is a 64-bit integer scaled by 10,000, so 12.5 is held as 125000.
    CY LimiteDesconto;
    uint32_t PonteiroUsuario;
    uint8_t TipoLimiteDesconto;
    // 8 + 4 + 1 = 13 bytes are named, and 11 more make 24.
    uint8_t Reservado13[11];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_LIMITE_DESCONTOPS, 24);
VB_OFFSET(_REG_QH_LIMITE_DESCONTOPS, LimiteDesconto, 0);
VB_OFFSET(_REG_QH_LIMITE_DESCONTOPS, PonteiroUsuario, 8);
VB_OFFSET(_REG_QH_LIMITE_DESCONTOPS, TipoLimiteDesconto, 12);

class CQHDadosLimiteDesconto : public CQHDadosReg<_REG_QH_LIMITE_DESCONTOPS> {
public:
    ~CQHDadosLimiteDesconto() override;

    VB_CAMPO(CY, LimiteDesconto);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint8_t, TipoLimiteDesconto);
};
