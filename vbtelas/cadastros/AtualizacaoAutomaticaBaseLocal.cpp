/*
 * Runs one update with a controller that lives only for the call and reports its result as a bool.
 */
#include "vbtelas/cadastros/AtualizacaoAutomaticaBaseLocal.h"

#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace atualizacao_automatica {

bool VerificarAtualizacaoAutomaticaBaseLocal(CQHControleEmissaoCupomFiscal& motor) {
    CQHControleSincronizacao controle;
    controle.Inicializa(motor.GetEmpresa(), motor.GetUsuario(), motor.GetNumeroSessao());
    controle.SetAvisoTrocaArquivos([&motor](bool antes) {
        // The notice with antes true is ignored: the files are not replaced yet.
        if (!antes) motor.RefreshBuffers();
    });
    return controle.VerificarAtualizacaoAutomaticaBaseLocal() >= 0;
}

}  // namespace atualizacao_automatica
