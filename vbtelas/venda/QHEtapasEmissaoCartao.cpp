#include "vbtelas/venda/QHEtapasEmissaoCartao.h"

#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

bool CQHEtapasEmissaoCartao::VerificaTransacaoPendenteTEF(CQHControleEmissaoCupomFiscal& motor) {
    return motor.VerificaTransacaoPendenteTEF();
}

bool CQHEtapasEmissaoCartao::CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) {
    // Without card records there is nothing to undo with the card manager.
    if (!motor.GetConectadoEquipamentoECF() || !motor.GetDadosCupomFiscal()->ExistePagamentoTef()) {
        return CQHEtapasEmissaoPadrao::CancelarTransacoesTEF(motor);
    }
    // Asked by the cancellation of the coupon: once the card transactions
    // are undone the file goes back to the cancellation's own step, so a
    // failed store is finished as a cancelled coupon, never offered for
    // payment.
    const auto operacao = motor.GetOperacaoExecutada();
    CQHGeradorTEF tef;
    if (!motor.PreparaTEF(tef) || !motor.CancelarTransacoesTEF(&tef)) return false;
    motor.SetOperacaoExecutada(operacao);
    motor.GravarXML();
    return true;
}

bool CQHEtapasEmissaoCartao::RecuperacaoImpressaoCupomVinculado(
    CQHControleEmissaoCupomFiscal& motor) {
    motor.DesfazRespostaOrfaTEF();
    return motor.RecuperacaoImpressaoCupomVinculado();
}

bool CQHEtapasEmissaoCartao::RecuperacaoCancelamentoTransacaoTEF(
    CQHControleEmissaoCupomFiscal& motor) {
    motor.DesfazRespostaOrfaTEF();
    return motor.RecuperacaoCancelamentoTransacaoTEF();
}

bool CQHEtapasEmissaoCartao::RecuperacaoTransacaoAdministrativa(
    CQHControleEmissaoCupomFiscal& motor) {
    motor.DesfazRespostaOrfaTEF();
    return motor.RecuperacaoTransacaoAdministrativa();
}

bool CQHEtapasEmissaoCartao::RecuperacaoEmissaoPromissoria(CQHControleEmissaoCupomFiscal& motor) {
    motor.DesfazRespostaOrfaTEF();
    return motor.RecuperacaoEmissaoPromissoria();
}

bool CQHEtapasEmissaoCartao::RecuperacaoTransacaoVendaTEF(CQHControleEmissaoCupomFiscal& motor) {
    motor.DesfazRespostaOrfaTEF();
    return motor.RecuperacaoTransacaoVendaTEF();
}
