/*
 * Gives named access to the fields of one means of payment, all of them inside the fixed record
 * held by the base class.
 */
#pragma once
// One means of payment of the ERP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosFormaPagto : public CQHVQDadosReg<REG_VQQH_FORMA_PAGAMENTO_V03, true> {
public:
    ~CQHVQDadosFormaPagto() override;

    // Despite their names, these two are plain 32-bit numbers and not addresses; nothing here owns
    // or frees what they refer to.
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, PonteiroAdminSacado);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO_TEXTO(TotalizadorTEF);
    VB_CAMPO(unsigned char, EmitirCNFVinculado);
    VB_CAMPO(unsigned char, TipoPagamento);
    VB_CAMPO(unsigned char, TipoTEF);
    VB_CAMPO(unsigned char, TipoConsultaCheque);
    VB_CAMPO(unsigned char, UtilizarNoECF);
    VB_CAMPO(unsigned char, TipoContaAdminSacado);
};
