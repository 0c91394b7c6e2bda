// The server channel's limits on connections: a handshake that stalls and a
// call whose request never arrives are cut, while the calls of a client that
// behaves go on across them. The limits are shortened through the settings;
// gRPC's own timers cannot take the test's clock, so these waits are real
// (fractions of a second, capped far below gRPC's own defaults).
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "plataforma/Registro.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RedeLoopbackTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbnucleo/canal/ServidorCanal.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr uint32_t kUsuarioAna = 7;
// How long a test waits for a cut that its settings make within a second;
// gRPC's defaults (two minutes for a handshake, none for a call) are far
// beyond it.
constexpr int kLimiteEsperaMs = 15000;

// A branch read that waits at a door until the test opens it.
class CAcessoPortaoTeste : public CAcessoLoginTeste {
public:
    struct Portao {
        std::mutex trava;
        std::condition_variable sinal;
        bool chegou = false;
        bool aberto = false;
    };
    CAcessoPortaoTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                       std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                       std::shared_ptr<Portao> portao)
        : CAcessoLoginTeste(dados, usuarios), m_portao(portao) {}
    int LeFilial(uint32_t numero, CQHDadosFilial* filial, CQHDadosErro* erro) override {
        {
            std::unique_lock<std::mutex> t(m_portao->trava);
            m_portao->chegou = true;
            m_portao->sinal.notify_all();
            m_portao->sinal.wait(t, [this] { return m_portao->aberto; });
        }
        return CAcessoLoginTeste::LeFilial(numero, filial, erro);
    }

private:
    std::shared_ptr<Portao> m_portao;
};

class ServidorCanalPrazos : public ::testing::Test {
protected:
    void SetUp() override {
        (*usuarios)["ana"] = {"s1", kUsuarioAna, false};
        dados->DefineRegistro(0, CQHDadosMestre());
        dados->DefineRegistro(5, CQHDadosFilial());
    }

    void Inicia(const ConfiguracaoCanal& configuracao) {
        servidor = std::make_unique<CServidorCanalTeste>(
            [d = dados, u = usuarios, p = portao] {
                return std::make_unique<CAcessoPortaoTeste>(d, u, p);
            },
            configuracao);
    }

    void EsperaChegada() {
        std::unique_lock<std::mutex> t(portao->trava);
        portao->sinal.wait(t, [this] { return portao->chegou; });
    }
    void AbrePortao() {
        std::lock_guard<std::mutex> t(portao->trava);
        portao->aberto = true;
        portao->sinal.notify_all();
    }

    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::shared_ptr<CAcessoPortaoTeste::Portao> portao =
        std::make_shared<CAcessoPortaoTeste::Portao>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CInstalaRemoto remoto;
};

TEST_F(ServidorCanalPrazos, OsLimitesVemDasConfiguracoesComPadroesSensatos) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
    const ConfiguracaoCanal padrao = ConfiguracaoCanal::Le();
    // A call the client still waits for is never cut by a connection's age.
    EXPECT_GE(padrao.carenciaConexaoMs, padrao.prazoMs);
    EXPECT_LT(padrao.prazoConexaoMs, 120000u) << "below gRPC's own two minutes";
    EXPECT_GT(padrao.tentativasLoginTotal, padrao.tentativasLogin * 10);
    const struct {
        const char* nome;
        uint32_t ConfiguracaoCanal::*campo;
    } casos[] = {
        {"PrazoConexaoMs", &ConfiguracaoCanal::prazoConexaoMs},
        {"OciosidadeMs", &ConfiguracaoCanal::ociosidadeMs},
        {"IdadeConexaoMs", &ConfiguracaoCanal::idadeConexaoMs},
        {"CarenciaConexaoMs", &ConfiguracaoCanal::carenciaConexaoMs},
        {"KeepAliveMs", &ConfiguracaoCanal::keepAliveMs},
        {"KeepAliveEsperaMs", &ConfiguracaoCanal::keepAliveEsperaMs},
        {"TentativasLoginTotal", &ConfiguracaoCanal::tentativasLoginTotal},
        {"AtrasoLoginMs", &ConfiguracaoCanal::atrasoLoginMs},
    };
    uint32_t valor = 1234;
    for (const auto& c : casos) {
        ASSERT_TRUE(
            Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, c.nome, ++valor));
        EXPECT_EQ(ConfiguracaoCanal::Le().*c.campo, valor) << c.nome;
    }
    unsetenv("VB_REGISTRY");
}

// A limit of 0 in the settings (as if meant "none") once became a limit of
// 1 ms: every handshake was cut and every login answered "server
// unavailable". A limit of 0 takes its default.
TEST_F(ServidorCanalPrazos, LimiteZeroNasConfiguracoesNaoCortaTodaConexao) {
    ConfiguracaoCanal configuracao;
    for (uint32_t ConfiguracaoCanal::*campo :
         {&ConfiguracaoCanal::prazoConexaoMs, &ConfiguracaoCanal::ociosidadeMs,
          &ConfiguracaoCanal::idadeConexaoMs, &ConfiguracaoCanal::carenciaConexaoMs,
          &ConfiguracaoCanal::keepAliveMs, &ConfiguracaoCanal::keepAliveEsperaMs})
        configuracao.*campo = 0;
    Inicia(configuracao);
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    std::this_thread::sleep_for(milliseconds(50));
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
}

// The fault: a TLS handshake that stalled held its connection (a descriptor)
// past 45 s. Now a connection that has not completed its handshake and sent
// its HTTP/2 settings within the limit is closed, however far it got.
TEST_F(ServidorCanalPrazos, HandshakeQueNaoTerminaECortadoNoPrazo) {
    ConfiguracaoCanal configuracao;
    configuracao.prazoConexaoMs = 300;
    Inicia(configuracao);
    // The first bytes of a TLS ClientHello, the rest never sent.
    const std::string metadeHello("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
    const struct {
        const char* caso;
        std::string enviado;
        bool tls;  // the TLS handshake completed, no HTTP/2 preface after it
    } casos[] = {
        {"nothing sent", "", false},
        {"half a TLS hello", metadeHello, false},
        {"TLS done, HTTP/2 never started", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto inicio = steady_clock::now();
        const int fd = rede_teste::Conecta(servidor->Porta());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(rede_teste::EnviaTudo(fd, c.enviado));
        SSL_CTX* contexto = nullptr;
        SSL* ssl = nullptr;
        if (c.tls) {
            contexto = SSL_CTX_new(TLS_client_method());
            ASSERT_NE(contexto, nullptr);
            ssl = SSL_new(contexto);
            static const unsigned char kH2[] = {2, 'h', '2'};
            SSL_set_alpn_protos(ssl, kH2, sizeof kH2);
            SSL_set_fd(ssl, fd);
            ASSERT_EQ(SSL_connect(ssl), 1) << "the handshake itself goes through";
        }
        EXPECT_TRUE(rede_teste::EsperaFechamento(fd, kLimiteEsperaMs));
        // Closed by the limit, not refused at once.
        EXPECT_GE(steady_clock::now() - inicio, milliseconds(200));
        if (ssl != nullptr) SSL_free(ssl);
        if (contexto != nullptr) SSL_CTX_free(contexto);
        ::close(fd);
    }
    // A client that completes its handshake is served.
    CFachadaTeste fachada;
    EXPECT_EQ(Entra(fachada, "ana", "s1"), 0);
}

// The fault: a call whose request never arrived held its connection for
// ever. The connection's age closes it, once its grace has passed.
TEST_F(ServidorCanalPrazos, ChamadaCujoPedidoNuncaChegaECortadaNaIdadeDaConexao) {
    ConfiguracaoCanal configuracao;
    configuracao.idadeConexaoMs = 300;
    configuracao.carenciaConexaoMs = 300;
    Inicia(configuracao);
    grpc::SslCredentialsOptions opcoes;
    opcoes.pem_root_certs = servidor->Certificado().certificado;
    grpc::ChannelArguments argumentos;
    argumentos.SetSslTargetNameOverride("vbservidor");
    auto canal = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(servidor->Porta()),
                                           grpc::SslCredentials(opcoes), argumentos);
    grpc::GenericStub stub(canal);
    grpc::CompletionQueue fila;
    grpc::ClientContext contexto;  // no deadline of its own
    const auto inicio = steady_clock::now();
    std::unique_ptr<grpc::GenericClientAsyncReaderWriter> chamada =
        stub.PrepareCall(&contexto, "/vbcanal.Canal/Chama", &fila);
    chamada->StartCall(reinterpret_cast<void*>(1));
    // The request's message is never written.
    grpc::Status status;
    chamada->Finish(&status, reinterpret_cast<void*>(2));
    bool terminou = false;
    for (;;) {
        void* marca = nullptr;
        bool ok = false;
        const auto proximo = fila.AsyncNext(
            &marca, &ok, std::chrono::system_clock::now() + milliseconds(kLimiteEsperaMs));
        if (proximo != grpc::CompletionQueue::GOT_EVENT) break;
        if (marca == reinterpret_cast<void*>(2)) {
            terminou = true;
            break;
        }
    }
    EXPECT_TRUE(terminou);
    EXPECT_FALSE(status.ok());
    EXPECT_GE(steady_clock::now() - inicio, milliseconds(250)) << "not refused at once";
    if (!terminou) contexto.TryCancel();
    fila.Shutdown();
    void* marca = nullptr;
    bool ok = false;
    while (fila.Next(&marca, &ok)) {
    }
}

// A client that behaves does not notice the limits: a call under way when
// its connection reaches its age ends within the grace, and calls after an
// idle connection was closed go through a new one.
TEST_F(ServidorCanalPrazos, ClienteQueSeComportaAtravessaOsLimites) {
    ConfiguracaoCanal configuracao;
    configuracao.idadeConexaoMs = 200;
    configuracao.carenciaConexaoMs = 10000;
    configuracao.ociosidadeMs = 200;
    Inicia(configuracao);
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long lenta = 1;
    std::thread chamada([&] {
        CQHDadosFilial filial;
        lenta = fachada.LeFilial(5, &filial);
    });
    EsperaChegada();
    // Past the connection's age while the call waits at the door.
    std::this_thread::sleep_for(milliseconds(500));
    AbrePortao();
    chamada.join();
    EXPECT_EQ(lenta, 0);
    // Past the idle limit too.
    std::this_thread::sleep_for(milliseconds(500));
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
}

}  // namespace
