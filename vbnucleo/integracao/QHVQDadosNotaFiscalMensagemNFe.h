/*
 * Gives typed access to one message record, held as an element of the invoice's MensagemNFe list.
 */
#pragma once
// One message of the NF-e exchange of an ERP invoice.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosNotaFiscalMensagemNFe : public CQHVQDadosReg<REG_VQQH_FT_NFE_MENSAGEM_V01, false> {
public:
    ~CQHVQDadosNotaFiscalMensagemNFe() override;

    VB_CAMPO(unsigned short, Status);
    VB_CAMPO(unsigned short, DataMensagem);
    // Wider than the invoice's 16-bit times; a day's 86,400 seconds exceed 65,535.
    VB_CAMPO(int32_t, HoraMinSegMensagem);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO_TEXTO(Comentario);
};
