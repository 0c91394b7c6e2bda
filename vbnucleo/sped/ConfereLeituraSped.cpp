/*
 * Turns the status and the last error of a facade read into a yes or no, so that a read that was
 * not offered counts as failed.
 */
#include "vbnucleo/sped/ConfereLeituraSped.h"

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

bool ConfereLeituraSped(CQHAcesso* conexao, long resultado, int operacao) {
    if (resultado < 0) return false;
    // operacao indexes the table directly, so it must be a valid position in it.
    const OperacaoAcesso& op = kOperacoesAcesso[operacao];
    CQHDadosErro* erro = conexao->GetUltimoErro();
    const uint32_t codigo = erro->GetCodigoErro();
    if (codigo == 0 || (codigo != op.avisoLocal && codigo != op.avisoRemoto)) return true;
    erro->Limpar();
    erro->SetAviso(kMensagemLeituraNaoOferecida, 0);
    return false;
}
