#pragma once
// CQHEtapasEmissaoPadrao: what the engine's outside steps do until their
// parts land. Recovery steps report failure, so the sale recovery falls
// through to its own checks; the card cancellation of a coupon without card
// payments has nothing to do; one with card payments is refused.

#include "vbtelas/venda/QHEtapasEmissao.h"

class CQHEtapasEmissaoPadrao : public CQHEtapasEmissao {
public:
    // No scale access yet: no message number of its own.
    static constexpr uint32_t kSemBalanca = 0;

    bool VerificaTransacaoPendenteTEF(CQHControleEmissaoCupomFiscal&) override { return true; }
    bool CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoImpressaoCupomVinculado(CQHControleEmissaoCupomFiscal&) override {
        return false;
    }
    bool RecuperacaoCancelamentoTransacaoTEF(CQHControleEmissaoCupomFiscal&) override {
        return false;
    }
    bool RecuperacaoTransacaoAdministrativa(CQHControleEmissaoCupomFiscal&) override {
        return false;
    }
    bool RecuperacaoEmissaoPromissoria(CQHControleEmissaoCupomFiscal&) override { return false; }
    bool DesfazReservaPVDAV(CQHControleEmissaoCupomFiscal&) override { return false; }
    bool RecuperacaoTransacaoVendaTEF(CQHControleEmissaoCupomFiscal&) override { return false; }
    bool LeMedidaBalanca(CQHControleEmissaoCupomFiscal& motor, uint32_t produto,
                         CY& medida) override;
    void LiberaBalanca() override {}
    bool VerificarAtualizacaoAutomaticaBaseLocal(CQHControleEmissaoCupomFiscal&) override {
        return true;
    }
};
