#pragma once
// The ICMS data of an ERP product for one branch and state: the tax-substitution rate
// at offset 8 and the base reduction at 16, each in its own field.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoICMS
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, true> {
public:
    ~CQHVQDadosProdutoServicoICMS() override;

    VB_CAMPO(CURRENCY, AliquotaICMS);
    VB_CAMPO(CURRENCY, AliquotaICMSST);
    VB_CAMPO(CURRENCY, PercentualReducaoBC);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroEstado);
    VB_CAMPO_TEXTO(SiglaUF);
    VB_CAMPO_TEXTO(CodigoSituacaoTributaria);
    VB_CAMPO_TEXTO(CodigoCSOSN);
    VB_CAMPO(unsigned char, PonteiroSitTributaria);
    VB_CAMPO(unsigned char, PonteiroCSOSN);
    VB_CAMPO(unsigned char, SituacaoTributaria);
};
