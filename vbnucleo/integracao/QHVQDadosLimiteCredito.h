#pragma once
// The answer of the ERP's credit-limit check of a customer for a document.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosLimiteCredito : public CQHVQDadosReg<REG_VQQH_LIMITE_CREDITO_V05, false> {
public:
    ~CQHVQDadosLimiteCredito() override;

    VB_CAMPO(unsigned char, FaturaUltrapassaCredito);
    VB_CAMPO(unsigned char, TitulosVencidosUltrapassamCredito);
    VB_CAMPO(unsigned char, VlrDocumentoInferiorAoVlrMinimo);
    VB_CAMPO(unsigned char, VendaBloqueada);
    VB_CAMPO(unsigned char, MaiorAtrasoSuperiorAoLimiteDiasAtraso);
};
