/*
 * Gives typed access to one fiscal-information record, which a product keeps in its InfoFiscal
 * list; it has no sub-lists.
 */
#pragma once
// Fiscal information of an ERP product for one branch.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoInfoFiscal
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, true> {
public:
    ~CQHVQDadosProdutoServicoInfoFiscal() override;

    // Stored in ten-thousandths, as CURRENCY is: 12.34 becomes 123400.
    VB_CAMPO(CURRENCY, TotalAproximadoTributos);
    // The Ponteiro fields are integers, not memory addresses.
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroContaContabilSPED);
    VB_CAMPO(uint32_t, PonteiroNaturezaReceita);
    VB_CAMPO(unsigned short, CodigoTipoItem);
    VB_CAMPO(unsigned char, TotalAproximadoTributosEmValor);
};
