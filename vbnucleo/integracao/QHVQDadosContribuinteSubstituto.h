#pragma once
// One state where the company is registered as substitute taxpayer.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosContribuinteSubstituto
    : public CQHVQDadosReg<REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, false> {
public:
    ~CQHVQDadosContribuinteSubstituto() override;

    VB_CAMPO(unsigned short, DataInclusaoAlteracao);
    VB_CAMPO_TEXTO(UF);
    VB_CAMPO_TEXTO(InscricaoEstadual);
};
