#pragma once
// One tax rate programmed in a fiscal printer of the ERP.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosEmissorECFAliquota : public CQHVQDadosReg<REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, true> {
public:
    ~CQHVQDadosEmissorECFAliquota() override;

    VB_CAMPO(CURRENCY, Aliquota);
    VB_CAMPO_TEXTO(CodigoAliquota);
    VB_CAMPO(unsigned char, TipoAliquota);
};
