#include "vbnucleo/canal/CanalCliente.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include <grpcpp/grpcpp.h>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/canal/CompactacaoCanal.h"
#include "vbnucleo/canal/EnviadorCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.grpc.pb.h"

namespace {

std::mutex& TravaSessao() {
    static std::mutex trava;
    return trava;
}
std::string& TokenProcesso() {
    static std::string token;
    return token;
}

// What a call may receive before the server waits for the client to take
// it: a batch of coupons at its largest.
constexpr int kJanelaChamada = 4 << 20;

long StatusDe(const grpc::Status& status, bool comSessao) {
    // A session the server does not know, though the program had one: the
    // server was restarted under it (or the session ended). Not a refused
    // right: the program says the connection was lost.
    if (comSessao && status.error_code() == grpc::StatusCode::UNAUTHENTICATED)
        return kHrSessaoPerdida;
    switch (status.error_code()) {
        case grpc::StatusCode::OK:
            return 0;
        case grpc::StatusCode::DEADLINE_EXCEEDED:
            return canal::kPrazoEsgotado;
        case grpc::StatusCode::UNAUTHENTICATED:
        case grpc::StatusCode::PERMISSION_DENIED:
            return canal::kAcessoNegado;
        case grpc::StatusCode::INVALID_ARGUMENT:
        case grpc::StatusCode::RESOURCE_EXHAUSTED:
        case grpc::StatusCode::OUT_OF_RANGE:
            return canal::kArgumentoInvalido;
        case grpc::StatusCode::UNIMPLEMENTED:
            return canal::kNaoImplementado;
        case grpc::StatusCode::UNAVAILABLE:
            return canal::kServidorIndisponivel;
        default:
            return canal::kFalha;
    }
}

// The call's status, and a compacted answer's bytes expanded. One past the
// largest message fails as a plain answer past it fails in gRPC, and so does
// a malformed one.
long Recebe(const grpc::Status& status, bool comSessao, std::size_t maximo,
            vbcanal::Quadro* resposta) {
    const long resultado = StatusDe(status, comSessao);
    if (resultado < 0 || !resposta->compacto()) return resultado;
    std::string dados;
    if (!canal::Expande(resposta->dados(), maximo, &dados)) {
        resposta->Clear();
        return canal::kArgumentoInvalido;
    }
    resposta->set_dados(std::move(dados));
    resposta->set_compacto(false);
    return resultado;
}

}  // namespace

struct CCanalCliente::Stub {
    std::unique_ptr<vbcanal::Canal::Stub> stub;
};

void CSessaoCanal::Define(const std::string& token) {
    std::lock_guard<std::mutex> trava(TravaSessao());
    TokenProcesso() = token;
}

std::string CSessaoCanal::Token() {
    std::lock_guard<std::mutex> trava(TravaSessao());
    return TokenProcesso();
}

void CSessaoCanal::Limpa() { Define(std::string()); }

std::shared_ptr<CCanalCliente> CCanalCliente::Obtem(const ConfiguracaoCanal& configuracao,
                                                    long* status) {
    *status = 0;
    std::string certificado;
    if (configuracao.arquivoCertificado.empty() ||
        !sistemaarquivos::LeArquivoInteiro(configuracao.arquivoCertificado, &certificado, 1u << 20)) {
        *status = canal::kArquivoAusente;
        return nullptr;
    }
    static std::mutex trava;
    static std::map<std::string, std::weak_ptr<CCanalCliente>> canais;
    const std::string chave = configuracao.endereco + '\n' + std::to_string(configuracao.porta) +
                              '\n' + configuracao.nomeCertificado + '\n' + certificado;
    std::lock_guard<std::mutex> guarda(trava);
    // A channel whose server went away (it failed to connect and waits to
    // try again) is not handed out again: a new one connects at once, as
    // the server may be back. Its holders keep the old one.
    if (auto existente = canais[chave].lock()) {
        const grpc_connectivity_state estado = existente->m_canal->GetState(false);
        if (estado != GRPC_CHANNEL_TRANSIENT_FAILURE && estado != GRPC_CHANNEL_SHUTDOWN)
            return existente;
    }
    auto novo = std::make_shared<CCanalCliente>(configuracao, certificado);
    canais[chave] = novo;
    return novo;
}

std::shared_ptr<CCanalCliente> CCanalCliente::Antecipa(const ConfiguracaoCanal& configuracao,
                                                      const std::atomic<bool>& desiste) {
    long status = 0;
    std::shared_ptr<CCanalCliente> canal = Obtem(configuracao, &status);
    if (!canal) return nullptr;
    using Relogio = std::chrono::system_clock;
    const Relogio::time_point limite =
        Relogio::now() + std::chrono::milliseconds(configuracao.prazoConexaoMs);
    // Short waits, so that a program that ends meanwhile is not held.
    constexpr std::chrono::milliseconds kEspera(50);
    grpc_connectivity_state estado = canal->m_canal->GetState(true);
    while (estado != GRPC_CHANNEL_READY) {
        const Relogio::time_point agora = Relogio::now();
        if (estado == GRPC_CHANNEL_TRANSIENT_FAILURE || estado == GRPC_CHANNEL_SHUTDOWN ||
            desiste.load() || agora >= limite) {
            return nullptr;
        }
        canal->m_canal->WaitForStateChange(estado, std::min(limite, agora + kEspera));
        estado = canal->m_canal->GetState(true);
    }
    return canal;
}

CCanalCliente::CCanalCliente(const ConfiguracaoCanal& configuracao, const std::string& certificado)
    : m_configuracao(configuracao),
      m_stub(std::make_unique<Stub>()),
      m_enviador(std::make_unique<CEnviadorCanal>()) {
    grpc::SslCredentialsOptions opcoes;
    // The server's own certificate is the only root: nothing else is trusted.
    opcoes.pem_root_certs = certificado;
    grpc::ChannelArguments argumentos;
    argumentos.SetSslTargetNameOverride(configuracao.nomeCertificado);
    argumentos.SetMaxReceiveMessageSize(static_cast<int>(configuracao.tamanhoMaximo));
    argumentos.SetMaxSendMessageSize(static_cast<int>(configuracao.tamanhoMaximo));
    // A large answer (a batch of coupons, a report) arrives at once instead
    // of 64 KiB a window update, each a round trip.
    argumentos.SetInt(GRPC_ARG_HTTP2_STREAM_LOOKAHEAD_BYTES, kJanelaChamada);
    const std::string alvo = configuracao.endereco + ":" + std::to_string(configuracao.porta);
    m_canal = grpc::CreateCustomChannel(alvo, grpc::SslCredentials(opcoes), argumentos);
    m_stub->stub = vbcanal::Canal::NewStub(m_canal);
}

CCanalCliente::~CCanalCliente() = default;

long CCanalCliente::Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta) {
    return Envia(false, numero, dados, resposta);
}

long CCanalCliente::Login(const std::string& dados, vbcanal::Quadro* resposta) {
    return Envia(true, 0, dados, resposta);
}

std::unique_ptr<CChamadaCanal> CCanalCliente::Inicia(int32_t numero, std::string dados,
                                                     vbcanal::Quadro* resposta) {
    auto chamada = std::make_unique<CChamadaCanal>();
    const bool comSessao = Prepara(chamada->Contexto(), false);
    chamada->Pedido().set_numero(numero);
    chamada->Pedido().set_dados(std::move(dados));
    chamada->Pedido().set_compacto(true);
    resposta->Clear();
    CChamadaCanal* ela = chamada.get();
    ela->Parte();
    // Started on the sender's thread: the caller does not write the request.
    m_enviador->Entrega([this, ela, comSessao, resposta] {
        m_stub->stub->async()->Chama(
            &ela->Contexto(), &ela->Pedido(), resposta,
            [ela, comSessao, resposta, maximo = m_configuracao.tamanhoMaximo](grpc::Status status) {
                ela->Termina(Recebe(status, comSessao, maximo, resposta));
            });
    });
    return chamada;
}

bool CCanalCliente::Prepara(grpc::ClientContext& contexto, bool login) const {
    contexto.set_deadline(std::chrono::system_clock::now() +
                          std::chrono::milliseconds(m_configuracao.prazoMs));
    if (login) return false;
    const std::string token = CSessaoCanal::Token();
    if (token.empty()) return false;
    contexto.AddMetadata(canal::kMetadadoSessao, token);
    return true;
}

long CCanalCliente::Envia(bool login, int32_t numero, const std::string& dados,
                          vbcanal::Quadro* resposta) {
    grpc::ClientContext contexto;
    const bool comSessao = Prepara(contexto, login);
    vbcanal::Quadro pedido;
    pedido.set_numero(numero);
    pedido.set_dados(dados);
    pedido.set_compacto(!login);
    resposta->Clear();
    const grpc::Status status = login ? m_stub->stub->Login(&contexto, pedido, resposta)
                                      : m_stub->stub->Chama(&contexto, pedido, resposta);
    // A server away: the next call connects anew at once, not after the
    // transport's growing wait (up to two minutes), so a till's upload goes
    // as soon as its server is back.
    if (status.error_code() == grpc::StatusCode::UNAVAILABLE)
        grpc::experimental::ChannelResetConnectionBackoff(m_canal.get());
    return Recebe(status, comSessao, m_configuracao.tamanhoMaximo, resposta);
}
