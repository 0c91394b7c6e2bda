#include "vbtelas/venda/QHEtapasEmissaoPadrao.h"

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

bool CQHEtapasEmissaoPadrao::CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) {
    // Without card payments there is nothing to undo with the card manager.
    return !motor.GetDadosCupomFiscal()->ExistePagamentoTef();
}

bool CQHEtapasEmissaoPadrao::LeMedidaBalanca(CQHControleEmissaoCupomFiscal& motor, uint32_t,
                                             CY&) {
    // No scale access yet: as a scale that cannot be opened.
    motor.GetConexoes()->GetUltimoErro()->SetAviso(kSemBalanca, 0);
    return false;
}
