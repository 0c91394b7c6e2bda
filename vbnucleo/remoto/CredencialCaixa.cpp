/*
 * Keeps a 64-character secret in a local file and trades it with the server over the channel.
 * Emite sends the stored secret, if there is one, and writes the new one the server returns; Troca
 * sends the stored one and turns the answer into the process's session token. Both read the file
 * through Guardada and reach the server through the file-local Chama, which folds transport and
 * server failures into one status. Local strings holding the secret are overwritten after their
 * last use, so a new path that copies it has to do the same.
 */
#include "vbnucleo/remoto/CredencialCaixa.h"

#include <openssl/crypto.h>

#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"

namespace {

constexpr std::size_t kTamanho = 64;

// The answer's status: 0 done, else the server's result or kFalha.
long Resultado(long transporte, const vbcanal::Quadro& resposta) {
    if (transporte < 0) return transporte;
    CQHDadosErro erro;
    if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kArgumentoInvalido;
    if (resposta.numero() != 0) return 0;
    // A refusal may carry a status that is not negative, such as 0; it becomes kFalha so that it
    // cannot be taken for done.
    return erro.GetHr() < 0 ? erro.GetHr() : canal::kFalha;
}

// True only when the server did the operation. Without a channel, *status stays as Obtem left it
// and *resposta is untouched.
bool Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta, long* status) {
    std::shared_ptr<CCanalCliente> canalCliente =
        CCanalCliente::Obtem(ConfiguracaoCanal::Le(), status);
    if (!canalCliente) return false;
    *status = Resultado(canalCliente->Chama(numero, dados, resposta), *resposta);
    return *status >= 0;
}

// OPENSSL_cleanse is used because an optimiser may drop a plain memset on a buffer that is not
// read again.
void Limpa(std::string& texto) { OPENSSL_cleanse(texto.data(), texto.size()); }

}  // namespace

std::string CCredencialCaixa::Guardada() {
    std::vector<uint8_t> bytes;
    int erro = 0;
    if (sistemaarquivos::LeSegredo(Arquivo(), 4096, &bytes, &erro) !=
        sistemaarquivos::FalhaSegredo::nenhuma) {
        return std::string();
    }
    std::string credencial(bytes.begin(), bytes.end());
    OPENSSL_cleanse(bytes.data(), bytes.size());
    // Line ends after the secret are tolerated: 64 characters followed by CR LF are read as 66
    // bytes and cut back to 64. Any other length is wiped and reported as empty.
    while (!credencial.empty() && (credencial.back() == '\n' || credencial.back() == '\r'))
        credencial.pop_back();
    if (credencial.size() == kTamanho) return credencial;
    Limpa(credencial);
    return std::string();
}

// An absent or empty setting falls back to the default path, so the result is not empty.
std::string CCredencialCaixa::Arquivo() {
    if (auto v = Registro::LeTexto(Colmeia::Maquina, ConfiguracaoCanal::kChave,
                                   "ArquivoCredencial");
        v && !v->empty()) {
        return *v;
    }
    return Registro::Pasta() + "/CredencialCaixa";
}

bool CCredencialCaixa::Existe() { return sistemaarquivos::ArquivoComum(Arquivo()); }

void CCredencialCaixa::Apaga() { sistemaarquivos::RemoveArquivo(Arquivo()); }

long CCredencialCaixa::Emite(const std::string& numeroSerial) {
    std::string atual = Guardada();
    CEscritorCanal pedido;
    pedido.Texto(numeroSerial);
    // Without a usable stored credential this is an empty text, but the field is still written, so
    // the request keeps the same two fields.
    pedido.Texto(atual);
    Limpa(atual);
    vbcanal::Quadro resposta;
    long status = 0;
    const bool feito = Chama(canal::kEmiteCredencial, pedido.Saida(), &resposta, &status);
    // Wiped before the status is looked at, so that the failure return leaves no credential in the
    // request buffer.
    Limpa(pedido.Saida());
    if (!feito) return status;
    CLeitorCanal leitor(resposta.dados().data(), resposta.dados().size());
    std::string credencial;
    // The length must be exact and nothing may follow it; a malformed answer leaves the stored
    // file as it was.
    const bool lida = canal::DecodificaTexto(leitor, credencial, kTamanho) &&
                      credencial.size() == kTamanho && leitor.GetRestante() == 0;
    Limpa(*resposta.mutable_dados());
    if (!lida) {
        Limpa(credencial);
        return canal::kArgumentoInvalido;
    }
    // Never a file others could read: an old one of wrong mode goes first.
    const std::string arquivo = Arquivo();
    // Read only to learn whether others have access to the old file; its content is not used and
    // is wiped if any came back.
    std::vector<uint8_t> antiga;
    int erro = 0;
    if (sistemaarquivos::LeSegredo(arquivo, 4096, &antiga, &erro) ==
        sistemaarquivos::FalhaSegredo::acessivelOutros) {
        sistemaarquivos::RemoveArquivo(arquivo);
    }
    if (!antiga.empty()) OPENSSL_cleanse(antiga.data(), antiga.size());
    const bool gravada = gravacao::Grava(arquivo, credencial, 0600);
    Limpa(credencial);
    return gravada ? 0 : canal::kFalha;
}

long CCredencialCaixa::Troca(const std::string& empresa, const std::string& numeroSerial,
                             uint32_t usuario, CQHDadosUsuario* dados) {
    std::string credencial = Guardada();
    // Nothing is sent to the server when there is no usable credential.
    if (credencial.empty()) return canal::kArquivoAusente;
    CEscritorCanal pedido;
    pedido.Texto(empresa);
    pedido.Texto(numeroSerial);
    pedido.Texto(credencial);
    pedido.Inteiro(usuario);
    Limpa(credencial);
    vbcanal::Quadro resposta;
    long status = 0;
    const bool feito = Chama(canal::kTrocaCredencial, pedido.Saida(), &resposta, &status);
    Limpa(pedido.Saida());
    if (!feito) return status;
    CLeitorCanal leitor(resposta.dados().data(), resposta.dados().size());
    std::string token;
    CQHDadosUsuario logado;
    if (!canal::DecodificaTexto(leitor, token, 256) || token.empty() ||
        !canal::Decodifica(leitor, logado) || leitor.GetRestante() != 0) {
        return canal::kArgumentoInvalido;
    }
    // The session changes only after the whole answer has decoded, so a malformed one leaves both
    // the token and *dados as they were.
    CSessaoCanal::Define(token);
    if (dados != nullptr) *dados = logado;
    return 0;
}
