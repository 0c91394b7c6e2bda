/*
 * Gives named access to three fields of one fixed record held by the base class. Nothing is kept
 * beside that record, so only the destructor is overridden.
 */
#pragma once
// The configuration of the ERP's report generator.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosConfiguracaoGerador : public CQHVQDadosReg<REG_VQQH_REL_CONFIG_GERADOR, true> {
public:
    ~CQHVQDadosConfiguracaoGerador() override;

    VB_CAMPO(int32_t, QuantCampos);
    VB_CAMPO(int32_t, TipoDemonstrarFiltros);
    VQ_CAMPO_BOOL(UtilizaLinhaSubordinada);
};
