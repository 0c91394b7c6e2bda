/*
 * Gives typed access to one message record; its fields live in the base's record copy, so it needs
 * no copy or clear code.
 */
#pragma once
// One message text of the ERP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosMensagem : public CQHVQDadosReg<REG_VQQH_MENSAGEM_V01, true> {
public:
    ~CQHVQDadosMensagem() override;

    VB_CAMPO(uint32_t, PonteiroMensagem);
    VB_CAMPO_TEXTO(CodigoMensagem);
    VB_CAMPO_TEXTO(TextoMensagem);
};
