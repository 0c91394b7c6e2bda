/*
 * Turns results, finished lines and failures of the PAF-ECF generators into a simple answer plus
 * the connection's error record. The functions share that record, so a result has to be checked
 * before another call changes it. A new failure clears the record before filling it.
 */
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/registros/QHDadosErro.h"

bool ConfereResultadoPAF(CQHBufferDados* conexoes, long resultado, EOperacaoAcesso operacao) {
    if (resultado < 0) return false;
    const OperacaoAcesso& op = kOperacoesAcesso[operacao];
    const uint32_t codigo = conexoes->GetUltimoErro()->GetCodigoErro();
    // Code 0 is tested first, so a warning number of 0 in the table cannot turn a plain success
    // into a failure.
    return codigo == 0 || (codigo != op.avisoLocal && codigo != op.avisoRemoto);
}

bool AcrescentaLinhaPAF(CQHBufferDados* conexoes, std::vector<std::string>& linhas,
                        const CLinhaRegistroPAF& linha) {
    if (linha.GetCampoLargo() != 0) {
        CQHDadosErro* erro = conexoes->GetUltimoErro();
        erro->Limpar();
        erro->SetAviso(CLinhaRegistroPAF::kMensagemCampoLargo, linha.GetCampoLargo());
        erro->SetAvisoPersonalizado(
            CLinhaRegistroPAF::TextoCampoLargo(linha.GetCampoLargo(), linha.GetRegistro()),
            linha.GetCampoLargo());
        return false;
    }
    linhas.push_back(linha.GetLinha());
    return true;
}

uint32_t MensagemRecusa(CQHBufferDados* conexoes, long status) {
    // The int32_t cast keeps the constant negative even where long has 64 bits.
    constexpr long kRecusada = static_cast<int32_t>(0x80070005u);  // E_ACCESSDENIED
    return status == kRecusada ? conexoes->GetUltimoErro()->GetCodigoErro() : 0;
}

void FalhaGeradorPAF(CQHBufferDados* conexoes, uint32_t mensagem) {
    CQHDadosErro* erro = conexoes->GetUltimoErro();
    erro->Limpar();
    erro->SetAviso(mensagem, 0);
}

void FalhaGravacaoPAF(CQHBufferDados* conexoes) {
    FalhaGeradorPAF(conexoes, 384);
    // Must follow FalhaGeradorPAF, which clears the record.
    conexoes->GetUltimoErro()->SetMensagemErro(MotivoFalhaAssinado());
}
