/*
 * Gives typed access to one instalment record, held as an element of the invoice's Fatura list.
 */
#pragma once
// One instalment of an ERP invoice.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosNotaFiscalFatura : public CQHVQDadosReg<REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, false> {
public:
    ~CQHVQDadosNotaFiscalFatura() override;

    VB_CAMPO(CURRENCY, ValorParcela);
    VB_CAMPO(unsigned short, DataVencimento);
    VB_CAMPO(unsigned short, PonteiroFormaPagamento);
    // Plain char may be signed, so a value above 127 can read as negative.
    VB_CAMPO(char, NumeroParcela);
};
