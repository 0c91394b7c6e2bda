#pragma once
// One instalment of a set of payment terms of the ERP.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosCondicaoPagtoParcela
    : public CQHVQDadosReg<REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, true> {
public:
    ~CQHVQDadosCondicaoPagtoParcela() override;

    VB_CAMPO(CURRENCY, PercentualParcela);
    VB_CAMPO(uint32_t, QuantDias);
};
