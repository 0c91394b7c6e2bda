#pragma once
// One stock lot, as the ERP answers it for a key; dates are 32-bit compact dates.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosLoteEstoque : public CQHVQDadosReg<REG_VQQH_LOTE_ES_V03, true> {
public:
    ~CQHVQDadosLoteEstoque() override;

    VB_CAMPO(uint32_t, LoteDataFabricacao);
    VB_CAMPO(uint32_t, LoteDataValidade);
    VB_CAMPO(uint32_t, LoteDataEntrada);
    VB_CAMPO(unsigned short, LoteNumeroDias);
    VB_CAMPO_TEXTO(CodigoLocal);
    VB_CAMPO_TEXTO(NomeLocal);
    VB_CAMPO_TEXTO(CodigoForLote);
    VB_CAMPO_TEXTO(NomeForLote);
    VB_CAMPO_TEXTO(NumeroLote);
    VB_CAMPO_TEXTO(NumeroVolume);
    VB_CAMPO_TEXTO(NumeroFCI);
};
