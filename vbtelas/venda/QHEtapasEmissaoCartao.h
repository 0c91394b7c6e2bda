#pragma once
// CQHEtapasEmissaoCartao: the engine's card, receipt and promissory-note
// steps done by the engine itself against the card manager; the other steps
// stay those of CQHEtapasEmissaoPadrao. Each recovery first settles an
// approval left in the manager's folders that no record of the coupon holds.

#include "vbtelas/venda/QHEtapasEmissaoPadrao.h"

class CQHEtapasEmissaoCartao : public CQHEtapasEmissaoPadrao {
public:
    bool VerificaTransacaoPendenteTEF(CQHControleEmissaoCupomFiscal& motor) override;
    bool CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoImpressaoCupomVinculado(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoCancelamentoTransacaoTEF(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoTransacaoAdministrativa(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoEmissaoPromissoria(CQHControleEmissaoCupomFiscal& motor) override;
    bool RecuperacaoTransacaoVendaTEF(CQHControleEmissaoCupomFiscal& motor) override;
};
