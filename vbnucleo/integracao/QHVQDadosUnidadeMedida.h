/*
 * Gives typed access to a flat unit of measure record, sent with CopiarPara and received with
 * CopiarDe; the base class handles both as raw bytes.
 */
#pragma once
// One unit of measure of the ERP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosUnidadeMedida : public CQHVQDadosReg<REG_VQQH_UNIDADE_MEDIDA_V01, true> {
public:
    ~CQHVQDadosUnidadeMedida() override;

    VB_CAMPO(uint32_t, PonteiroUnidadeMedida);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO(unsigned char, CasasDecimais);
    VB_CAMPO(unsigned char, TipoProdutoServico);
};
