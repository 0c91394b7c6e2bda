#pragma once
// CCanalCliente: the client end of the server channel. One gRPC channel per
// server and certificate, shared by every back end of the process; TLS that
// trusts only the server certificate named in the settings; every call with
// the settings' deadline and the process's session token in its metadata.
// Transport failures come back as statuses (StatusCanal.h).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "vbnucleo/canal/ChamadaCanal.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"

class CEnviadorCanal;
namespace grpc {
class Channel;
}
namespace vbcanal {
class Quadro;
}

class CCanalCliente {
public:
    // The channel of these settings: made once per process and server.
    // Null with *status set when the certificate cannot be read.
    static std::shared_ptr<CCanalCliente> Obtem(const ConfiguracaoCanal& configuracao,
                                                long* status);

    // The channel of these settings with its connection (TCP and TLS) made
    // ahead, before any call, so that the first call need not wait for it:
    // waits until the connection is up. Null when it failed or was not up
    // within the settings' connection deadline, when *desiste turned true
    // meanwhile (the channel is then not kept by this call, and the first
    // call connects as it always did), or when the certificate cannot be
    // read.
    static std::shared_ptr<CCanalCliente> Antecipa(const ConfiguracaoCanal& configuracao,
                                                   const std::atomic<bool>& desiste);

    // One data call or a server object's initialisation.
    long Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta);
    // A data call sent now, its answer into *resposta when it comes.
    std::unique_ptr<CChamadaCanal> Inicia(int32_t numero, std::string dados,
                                          vbcanal::Quadro* resposta);
    // The login: sent without a token.
    long Login(const std::string& dados, vbcanal::Quadro* resposta);

    explicit CCanalCliente(const ConfiguracaoCanal& configuracao, const std::string& certificado);
    ~CCanalCliente();
    CCanalCliente(const CCanalCliente&) = delete;
    CCanalCliente& operator=(const CCanalCliente&) = delete;

private:
    long Envia(bool login, int32_t numero, const std::string& dados, vbcanal::Quadro* resposta);
    // The call's deadline and session token; whether a token went.
    bool Prepara(grpc::ClientContext& contexto, bool login) const;

    ConfiguracaoCanal m_configuracao;
    std::shared_ptr<grpc::Channel> m_canal;
    struct Stub;
    std::unique_ptr<Stub> m_stub;
    // After the stub: gone first, every call handed to it started.
    std::unique_ptr<CEnviadorCanal> m_enviador;
};

// The session token of this process: set by a login (or a hand-over) and
// sent by every back end and facade the process opens.
class CSessaoCanal {
public:
    static void Define(const std::string& token);
    static std::string Token();
    static void Limpa();
};
