#pragma once
// CQHEtapasEmissao: the steps of the coupon engine that other parts of the
// till supply (card transactions, receipts, PV/DAV, synchronisation). The
// engine calls them here; until each part lands, CQHEtapasEmissaoPadrao
// answers.

#include <cstdint>

#include "vbnucleo/base/VarMoeda.h"

class CQHControleEmissaoCupomFiscal;

class CQHEtapasEmissao {
public:
    virtual ~CQHEtapasEmissao() = default;

    // Card transactions left pending at start-up; result not used.
    virtual bool VerificaTransacaoPendenteTEF(CQHControleEmissaoCupomFiscal& motor) = 0;
    // Cancels the card transactions of the coupon in progress.
    virtual bool CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) = 0;

    // Recovery steps by the last operation of a reloaded coupon.
    virtual bool RecuperacaoImpressaoCupomVinculado(CQHControleEmissaoCupomFiscal& motor) = 0;
    virtual bool RecuperacaoCancelamentoTransacaoTEF(CQHControleEmissaoCupomFiscal& motor) = 0;
    virtual bool RecuperacaoTransacaoAdministrativa(CQHControleEmissaoCupomFiscal& motor) = 0;
    virtual bool RecuperacaoEmissaoPromissoria(CQHControleEmissaoCupomFiscal& motor) = 0;
    virtual bool RecuperacaoTransacaoVendaTEF(CQHControleEmissaoCupomFiscal& motor) = 0;

    // The scale (its access object comes with the printer documents): reads
    // the measure of the product; false leaves the scale's error as the last
    // error. LiberaBalanca closes it.
    virtual bool LeMedidaBalanca(CQHControleEmissaoCupomFiscal& motor, uint32_t produto,
                                 CY& medida) = 0;
    virtual void LiberaBalanca() = 0;

    // The synchronisation controller's automatic refresh of the local base.
    virtual bool VerificarAtualizacaoAutomaticaBaseLocal(CQHControleEmissaoCupomFiscal& motor) = 0;
};
