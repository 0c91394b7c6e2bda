#pragma once
// One company of the ERP, as the list of companies gives it.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosEmpresa : public CQHVQDadosReg<REG_VQQH_EMPRESA_V01, false> {
public:
    ~CQHVQDadosEmpresa() override;

    VB_CAMPO_TEXTO(Empresa);
};
