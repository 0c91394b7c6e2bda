/*
 * Gives typed access to a flat seller record. It carries no list, so the base class copies, clears
 * and compares it whole.
 */
#pragma once
// One seller of a branch of the ERP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosVendedor : public CQHVQDadosReg<REG_VQQH_VENDEDOR_V01, true> {
public:
    ~CQHVQDadosVendedor() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);
};
