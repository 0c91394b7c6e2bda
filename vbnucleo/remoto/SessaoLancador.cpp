/*
 * Sends an empty-bodied request over this process's channel and unpacks the reply, a text followed
 * by an integer. Both outputs stay untouched until the transport status, the reply's error and its
 * whole payload have passed their checks.
 */
#include "vbnucleo/remoto/SessaoLancador.h"

#include <openssl/crypto.h>

#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"

namespace sessaolancador {

long Pede(std::string* token, int32_t* numero) {
    long status = 0;
    std::shared_ptr<CCanalCliente> canalCliente =
        CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
    // A null channel with a non-negative status still has to be reported as a failure.
    if (!canalCliente) return status < 0 ? status : canal::kServidorIndisponivel;
    vbcanal::Quadro resposta;
    status = canalCliente->Chama(canal::kSessaoLancador, std::string(), &resposta);
    if (status < 0) return status;
    CQHDadosErro erro;
    if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kArgumentoInvalido;
    // Number zero means no session, even if the decoded error carries no negative code.
    if (resposta.numero() == 0) return erro.GetHr() < 0 ? erro.GetHr() : canal::kFalha;
    CLeitorCanal leitor(resposta.dados().data(), resposta.dados().size());
    std::string lido;
    uint32_t n = 0;
    // Bytes left over after the integer also reject the reply.
    const bool ok = canal::DecodificaTexto(leitor, lido, 256) && !lido.empty() &&
                    leitor.LeInteiro(n) && leitor.GetRestante() == 0;
    // Runs before ok is tested, so a malformed reply is wiped too; lido has its own copy.
    OPENSSL_cleanse(resposta.mutable_dados()->data(), resposta.dados().size());
    if (!ok) {
        OPENSSL_cleanse(lido.data(), lido.size());
        return canal::kArgumentoInvalido;
    }
    *token = std::move(lido);
    *numero = static_cast<int32_t>(n);
    return 0;
}

}  // namespace sessaolancador
