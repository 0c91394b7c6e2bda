/*
 * Gives typed access to a flat title record that is received but not sent: Envia is false, so
 * CopiarPara cannot be called and CopiarDe fills the object.
 */
#pragma once
// One open title of a customer's financial position in the ERP.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosTituloPosicaoFinanceira
    : public CQHVQDadosReg<REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, false> {
public:
    ~CQHVQDadosTituloPosicaoFinanceira() override;

    // Held in ten-thousandths: 150.75 is the integer 1507500.
    VB_CAMPO(CURRENCY, VlrTitulo);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, DataVencimento);
    VB_CAMPO_TEXTO(NumeroDocumento);
};
