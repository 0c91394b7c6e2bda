/*
 * Wraps the ERP's category record, exposing its numeric pointer and its two texts through the
 * field macros of the base layout.
 */
#pragma once
// One category of the ERP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosCategoria : public CQHVQDadosReg<REG_VQQH_CATEGORIA_V02, false> {
public:
    ~CQHVQDadosCategoria() override;

    VB_CAMPO(uint32_t, PonteiroVelmoCategoria);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
};
