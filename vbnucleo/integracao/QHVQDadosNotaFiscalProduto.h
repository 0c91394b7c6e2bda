/*
 * Gives typed access to one product line, held as an element of the invoice's Produto list. All
 * fields are in the base's record copy, so a line owns no blocks, and nothing here checks the
 * lines against the invoice totals.
 */
#pragma once
// One product line of an ERP invoice.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosNotaFiscalProduto
    : public CQHVQDadosReg<REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, false> {
public:
    ~CQHVQDadosNotaFiscalProduto() override;

    VB_CAMPO(uint32_t, PonteiroProduto);
    VB_CAMPO(unsigned short, PonteiroItemGrade1);
    VB_CAMPO(unsigned short, PonteiroItemGrade2);
    VB_CAMPO(unsigned short, PonteiroItemGrade3);
    VB_CAMPO(unsigned short, CSTPIS);
    VB_CAMPO(unsigned short, CSTCOFINS);
    // Quantities and amounts share the scale of 10,000, so a product of two raw values must be
    // divided by it once: 2.5 times 1.2 is 25000 * 12000 / 10000 = 30000, which is 3.
    VB_CAMPO(CURRENCY, QuantidadeProduto);
    VB_CAMPO(CURRENCY, ValorDescontoUnitario);
    VB_CAMPO(CURRENCY, ValorTotalLiquido);
    VB_CAMPO(CURRENCY, ValorTotalProdutos);
    VB_CAMPO(CURRENCY, ValorICMS);
    VB_CAMPO(CURRENCY, ValorICMSSubstituicaoTributaria);
    VB_CAMPO(CURRENCY, ValorIPI);
    VB_CAMPO(CURRENCY, ValorPIS);
    VB_CAMPO(CURRENCY, ValorCOFINS);
    VB_CAMPO(CURRENCY, ValorIsentasICMS);
    VB_CAMPO(CURRENCY, ValorIsentasIPI);
    VB_CAMPO(CURRENCY, ValorOutrasICMS);
    VB_CAMPO(CURRENCY, ValorOutrasIPI);
    // Rates have the same four decimals: 7.6 is held as 76000.
    VB_CAMPO(CURRENCY, AliquotaICMS);
    VB_CAMPO(CURRENCY, AliquotaICMSSubstituicaoTributaria);
    VB_CAMPO(CURRENCY, AliquotaIPI);
    VB_CAMPO(CURRENCY, AliquotaPIS);
    VB_CAMPO(CURRENCY, AliquotaCOFINS);
    VB_CAMPO(CURRENCY, ValorBaseCalculoICMS);
    VB_CAMPO(CURRENCY, ValorBaseCalculoICMSSubstituicaoTributaria);
    VB_CAMPO(CURRENCY, ValorBaseCalculoIPI);
    VB_CAMPO(CURRENCY, ValorBaseCalculoPIS);
    VB_CAMPO(CURRENCY, ValorBaseCalculoCOFINS);
    VB_CAMPO(CURRENCY, ValorReducaoBaseCalculoICMS);
    VB_CAMPO_TEXTO(ClassificacaoCFOP);
    VB_CAMPO_TEXTO(ClassificacaoFiscal);
    VB_CAMPO_TEXTO(CodigoUnidadeMedidaProduto);
    VB_CAMPO_TEXTO(CodigoTributacaoIPI);
    VB_CAMPO_TEXTO(Complemento);
    VB_CAMPO_TEXTO(SituacaoTributaria);
    // One-byte codes of plain char, whose sign depends on the platform; compare them with char
    // values.
    VB_CAMPO(char, NaturezaTributadaICMS);
    VB_CAMPO(char, NaturezaTributadaIPI);
    VB_CAMPO(char, NaturezaPossuiSubstituicaoTributaria);
    VB_CAMPO(char, IsentasOutrasICMS);
    VB_CAMPO(char, IsentasOutrasIPI);
    VB_CAMPO(char, TipoItemProduto);
    VB_CAMPO(char, IndicadorMovimentacao);
};
