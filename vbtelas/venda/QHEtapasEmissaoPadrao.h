#pragma once
// CQHEtapasEmissaoPadrao: what the engine's outside steps do until their
// parts land. Recovery steps report failure, so the sale recovery falls
// through to its own checks; the card cancellation of a coupon without card
// payments has nothing to do; one with card payments is refused. The scale
// is read through the scale access, opened on first use and kept until
// LiberaBalanca. The automatic update of the local base belongs to the
// synchronisation controller, above this folder: the program installs it.

#include <functional>
#include <memory>

#include "vbtelas/venda/QHEtapasEmissao.h"

class CQHAcessoBalanca;

class CQHEtapasEmissaoPadrao : public CQHEtapasEmissao {
public:
    CQHEtapasEmissaoPadrao();
    ~CQHEtapasEmissaoPadrao() override;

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
    bool RecuperacaoTransacaoVendaTEF(CQHControleEmissaoCupomFiscal&) override { return false; }
    bool LeMedidaBalanca(CQHControleEmissaoCupomFiscal& motor, uint32_t produto,
                         CY& medida) override;
    void LiberaBalanca() override;
    // The installed update; true when none is installed (nothing staged
    // can be moved in without the controller).
    bool VerificarAtualizacaoAutomaticaBaseLocal(CQHControleEmissaoCupomFiscal& motor) override;

    using AtualizacaoAutomatica = std::function<bool(CQHControleEmissaoCupomFiscal&)>;
    // Installed once at the program's start; an empty function removes it.
    static void DefineAtualizacaoAutomatica(AtualizacaoAutomatica atualizacao);
    static const AtualizacaoAutomatica& GetAtualizacaoAutomatica();

    // The open scale, opened now when there is none; null when it cannot be
    // opened (the scale's error is then the last error).
    CQHAcessoBalanca* GetAcessoBalanca(CQHControleEmissaoCupomFiscal& motor);

private:
    std::unique_ptr<CQHAcessoBalanca> m_balanca;
};
