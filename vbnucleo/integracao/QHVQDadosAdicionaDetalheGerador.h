#pragma once
// One detail field added to the report the ERP is generating.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosAdicionaDetalheGerador : public CQHVQDadosReg<REG_VQQH_REL_ADICIONA_DETALHE, true> {
public:
    ~CQHVQDadosAdicionaDetalheGerador() override;

    VB_CAMPO(unsigned short, CodigoCampo);
    VB_CAMPO(unsigned short, TipoCampo);
    VB_CAMPO(unsigned short, Tamanho);
    VQ_CAMPO_BOOL(RepetirLinha);
};
