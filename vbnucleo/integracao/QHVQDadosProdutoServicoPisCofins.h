#pragma once
// One PIS or COFINS entry of an ERP product for a branch and a validity period.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoPisCofins
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, true> {
public:
    ~CQHVQDadosProdutoServicoPisCofins() override;

    VB_CAMPO(CURRENCY, FatorIncidencia);
    VB_CAMPO(CURRENCY, AliquotaDiferenciada);
    VB_CAMPO(CURRENCY, Aliquota);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(unsigned short, CST);
    VB_CAMPO(unsigned short, CSTDiferenciada);
    VB_CAMPO(unsigned short, DataInicioVigencia);
    VB_CAMPO(unsigned short, DataFinalVigencia);
};
