#pragma once
// One branch in which an ERP user may work.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosUsuarioFilial : public CQHVQDadosReg<REG_VQQH_USUARIO_FILIAL_V04, true> {
public:
    ~CQHVQDadosUsuarioFilial() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
};
