/*
 * Gives typed access to one service line, held as an element of the invoice's Servico list, with
 * every field in the base's record copy.
 */
#pragma once
// One service line of an ERP invoice.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosNotaFiscalServico
    : public CQHVQDadosReg<REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, false> {
public:
    ~CQHVQDadosNotaFiscalServico() override;

    // A scaled quantity, not a whole number: 1.5 is held as 15000.
    VB_CAMPO(CURRENCY, QuantidadeServico);
    VB_CAMPO(CURRENCY, ValorIRRF);
    VB_CAMPO(CURRENCY, ValorBCINSS);
    VB_CAMPO(CURRENCY, ValorReducaoBCINSS);
    VB_CAMPO(CURRENCY, ValorINSS);
    VB_CAMPO(CURRENCY, ValorBCISS);
    VB_CAMPO(CURRENCY, OutrasISS);
    VB_CAMPO(CURRENCY, ValorISS);
    VB_CAMPO(CURRENCY, ValorTotalLiquido);
    VB_CAMPO(CURRENCY, ValorTotalServico);
    VB_CAMPO(CURRENCY, ValorDescontoUnitario);
    VB_CAMPO(CURRENCY, ValorISSRetido);
    VB_CAMPO(CURRENCY, ValorPISRetido);
    VB_CAMPO(CURRENCY, ValorCOFINSRetido);
    VB_CAMPO(CURRENCY, ValorCSLLRetido);
    VB_CAMPO(CURRENCY, ValorBC_IRRF);
    VB_CAMPO(CURRENCY, ValorBCISSRetido);
    // Signed, unlike the unsigned PonteiroProduto of a product line, so comparing the two mixes
    // signs.
    VB_CAMPO(int32_t, PonteiroServico);
    VB_CAMPO_TEXTO(SituacaoServico);
    VB_CAMPO_TEXTO(CodigoUnidadeMedidaServico);
    VB_CAMPO_TEXTO(CodigoTributacaoISS);
    // A rate in the scaled form of the amounts: 5 is held as 50000.
    VB_CAMPO(CURRENCY, AliquotaISS);
};
