#pragma once
// The ISS rate of an ERP service in one municipality.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoISS
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, true> {
public:
    ~CQHVQDadosProdutoServicoISS() override;

    VB_CAMPO(CURRENCY, AliquotaISS);
    VB_CAMPO(uint32_t, PonteiroMunicipio);
};
