#pragma once
// The key of one stock lot, sent when the lots of some keys are asked for.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosKeyLoteEstoque : public CQHVQDadosReg<REG_VQQH_KEY_LOTE_ES_V03, true> {
public:
    ~CQHVQDadosKeyLoteEstoque() override;

    VB_CAMPO(uint32_t, PonteiroLocal);
    VB_CAMPO(uint32_t, PonteiroForLote);
    VB_CAMPO(uint32_t, PonteiroLote);
    VB_CAMPO(uint32_t, PonteiroVolume);
    VB_CAMPO(uint32_t, PonteiroControleFCI);
};
