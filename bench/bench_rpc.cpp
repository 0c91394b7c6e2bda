// Calls per second over the server channel, by hand: LeMestre through the
// facade with 1 and 8 clients, an empty call (the cost of gRPC and TLS
// alone), and a raw loopback TCP echo of the same sizes for comparison.
// Then one client's LeMestre loop alone and during a flood of logins with
// unknown nicknames from 4 threads, and the ratio of the two rates. The
// server runs in this process on loopback over the in-memory test back end;
// each login there first derives one password hash at the user file's
// default iteration count, the cost of a real password check. Last, eight
// clients' LeMestre alone and while two batch readers loop
// (LeLoteCupomFiscal, 4 MiB asked a call), and the ratio.
// Usage: bench_rpc [calls per client] [seconds per reading loop]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/CertificadoTeste.h"
#include "test/support/CupomGrandeTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/EscritorCanal.h"
#include "vbnucleo/canal/ServidorCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace {

using Relogio_ = std::chrono::steady_clock;

// `chamadas` is the total over all clients, so the rate is the whole server's, while the time per
// call is multiplied by the clients to give what one of them waits. 16000 calls by 8 clients in 2
// s print 8000 calls/s and 1000 us per call, not 125.
void Mostra(const char* nome, int clientes, long chamadas, double segundos) {
    std::printf("%-22s %2d client(s): %9.0f calls/s, %8.1f us per call\n", nome, clientes,
                chamadas / segundos, 1e6 * segundos * clientes / chamadas);
}

// Runs one shared `corpo` on that many threads, passing each its index, and returns the wall time
// from before the first thread starts until the last one ends. Whatever the body does before its
// loop, such as opening a facade or connecting, is part of the time. The threads hold `corpo` by
// reference, which holds good because they are joined before the return.
template <class F>
double Mede(int clientes, F&& corpo) {
    const auto inicio = Relogio_::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < clientes; ++i) threads.emplace_back([&corpo, i] { corpo(i); });
    for (auto& t : threads) t.join();
    return std::chrono::duration<double>(Relogio_::now() - inicio).count();
}

// A loopback echo server answering `resposta` bytes for each `pedido` bytes.
int EcoServidor(std::size_t pedido, std::size_t resposta, std::atomic<bool>& fim) {
    // The port stays zero in `a`, so the system picks a free one; getsockname writes it back into
    // `a`, from where the return value takes it.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    listen(s, 16);
    std::thread([s, pedido, resposta, &fim] {
        while (!fim) {
            int c = accept(s, nullptr, nullptr);
            if (c < 0) break;
            // A thread per connection, so that eight clients are answered side by side.
            std::thread([c, pedido, resposta] {
                int um = 1;
                // Without this the small replies could be held back to be merged with later ones,
                // and the echo would measure that delay.
                setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
                std::vector<char> b(pedido), r(resposta, 'r');
                // MSG_WAITALL gathers a whole request before the reply goes out. A client that
                // closes makes recv return 0, which ends the loop and closes this side too.
                while (recv(c, b.data(), pedido, MSG_WAITALL) == static_cast<ssize_t>(pedido))
                    if (send(c, r.data(), resposta, 0) != static_cast<ssize_t>(resposta)) break;
                close(c);
            }).detach();
        }
    }).detach();
    return ntohs(a.sin_port);
}

// The bench's login: one password hash derived, then the test login.
class CAcessoLoginBench : public CAcessoLoginTeste {
public:
    // The back ends share one hash through a pointer to const: logins on several threads only read
    // it.
    CAcessoLoginBench(std::shared_ptr<CDadosAcessoTeste> dados,
                      std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                      std::shared_ptr<const REG_QH_USUARIO_HASH> hash)
        : CAcessoLoginTeste(std::move(dados), std::move(usuarios)), m_hash(std::move(hash)) {}
    // The hash is derived before the base class looks at the login, so an unknown nickname costs
    // as much CPU as a known one. The outcome of the check is dropped; the answer is the base
    // class's alone.
    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        const std::string senha = usuario != nullptr ? usuario->GetSenha() : std::string();
        CQHSenhaUsuario::ConfereSenha(senha.data(), senha.size(), *m_hash);
        return CAcessoLoginTeste::FazLogin(inicializa, usuario, erro);
    }

private:
    std::shared_ptr<const REG_QH_USUARIO_HASH> m_hash;
};

// LeMestre calls per second of that many clients together over that many
// seconds.
double TaxaLeitura(double segundos, int clientes = 1) {
    // The deadline is set once, before the threads start, so all clients stop at about the same
    // moment and their setup eats into the same window. A call begun before the deadline still
    // finishes and counts.
    std::atomic<long> n{0};
    const auto inicio = Relogio_::now();
    const auto fim = inicio + std::chrono::duration<double>(segundos);
    Mede(clientes, [&](int) {
        CFachadaTeste fachada;
        fachada.Inicializa(DadosInicializa("01", 7), false);
        while (Relogio_::now() < fim) {
            CQHDadosMestre mestre;
            if (fachada.LeMestre(&mestre) != 0) std::fprintf(stderr, "bench_rpc: a read failed\n");
            ++n;
        }
    });
    // Divides by the time really elapsed, not by `segundos`, because the last calls and the joins
    // run past the deadline.
    return n / std::chrono::duration<double>(Relogio_::now() - inicio).count();
}

}  // namespace

int main(int argc, char** argv) {
    const long chamadas = argc > 1 ? std::atol(argv[1]) : 2000;
    const double segundosLeitura = argc > 2 ? std::atof(argv[2]) : 3.0;
    const std::string pasta =
        sistemaarquivos::CriaPastaUnica(sistemaarquivos::PastaTemporariaSistema() + "/bench_rpc.");
    // Must come before the Registro writes below, which are meant for this run's own folder.
    setenv("VB_REGISTRY", pasta.c_str(), 1);
    CertificadoTeste certificado;
    auto dados = std::make_shared<CDadosAcessoTeste>();
    dados->DefineRegistro(0, CQHDadosMestre());
    auto usuarios = std::make_shared<std::map<std::string, UsuarioTeste>>();
    (*usuarios)["ana"] = {"s1", 7, false};
    ConfiguracaoCanal configuracao;
    // Port 0 lets the system choose; the real number is known only after Inicia, through Porta().
    configuracao.porta = 0;
    auto hash = std::make_shared<REG_QH_USUARIO_HASH>();
    // Made once, outside the timed parts: a login then pays for checking a hash, not for creating
    // one.
    CQHSenhaUsuario::GeraHash("s1", 2, hash.get());
    std::shared_ptr<const REG_QH_USUARIO_HASH> hashFixo = hash;
    // The lambda copies the shared pointers, so each back end it makes works on the same records,
    // users and hash.
    CServidorCanal servidor(configuracao, certificado.certificado, certificado.chave, [=] {
        return std::make_unique<CAcessoLoginBench>(dados, usuarios, hashFixo);
    });
    std::string motivo;
    if (!servidor.Inicia(&motivo)) {
        std::fprintf(stderr, "bench_rpc: %s\n", motivo.c_str());
        return 1;
    }
    // The client side takes its port and certificate from these entries through
    // ConfiguracaoCanal::Le(), so they are written after the server has started and before the
    // first facade is used.
    gravacao::Grava(pasta + "/servidor.pem", certificado.certificado);
    Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Porta",
                          static_cast<uint32_t>(servidor.Porta()));
    Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Certificado",
                         pasta + "/servidor.pem");
    CInstalaRemoto remoto;
    {
        CFachadaTeste fachada;
        if (Entra(fachada, "ana", "s1") != 0) return 1;
    }
    for (int clientes : {1, 8}) {
        // Opening the facade is inside the measure and is spread over `chamadas` calls; a very
        // small first argument makes the cost per call look higher.
        const double s = Mede(clientes, [&](int) {
            CFachadaTeste fachada;
            fachada.Inicializa(DadosInicializa("01", 7), false);
            for (long i = 0; i < chamadas; ++i) {
                CQHDadosMestre mestre;
                fachada.LeMestre(&mestre);
            }
        });
        Mostra("LeMestre", clientes, chamadas * clientes, s);
        const double v = Mede(clientes, [&](int) {
            long status = 0;
            auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
            // The request is built once and sent again on each turn, straight through the channel
            // without the facade, so encoding it adds nothing to the calls.
            CEscritorCanal w;
            w.Inteiro<uint32_t>(1151);
            for (long i = 0; i < chamadas; ++i) {
                vbcanal::Quadro resposta;
                canal->Chama(canal::kInicializaServidor, w.Saida(), &resposta);
            }
        });
        Mostra("empty call", clientes, chamadas * clientes, v);
        std::atomic<bool> fim{false};
        const int porta = EcoServidor(1, sizeof(_REG_QH_MESTREPS) + 64, fim);
        const double e = Mede(clientes, [&](int) {
            int c = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<uint16_t>(porta));
            connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            int um = 1;
            setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            // Must be exactly the reply size given to EcoServidor: with MSG_WAITALL a larger
            // buffer would wait for bytes that never come, and a smaller one would leave some for
            // the next turn.
            std::vector<char> r(sizeof(_REG_QH_MESTREPS) + 64);
            for (long i = 0; i < chamadas; ++i) {
                send(c, "x", 1, 0);
                recv(c, r.data(), r.size(), MSG_WAITALL);
            }
            close(c);
        });
        fim = true;
        Mostra("raw TCP echo", clientes, chamadas * clientes, e);
    }

    // The baseline is taken with the same length and client count as the run under the flood,
    // before its threads exist.
    const double sozinho = TaxaLeitura(segundosLeitura);
    std::atomic<bool> fimEnxurrada{false};
    std::atomic<long> logins{0};
    std::vector<std::thread> enxurrada;
    for (int t = 0; t < 4; ++t) {
        enxurrada.emplace_back([&, t] {
            long status = 0;
            auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
            // A thread that got no channel ends at once and adds no logins.
            for (long i = 0; canal && !fimEnxurrada; ++i) {
                CEscritorCanal pedido;
                pedido.Texto("01");
                // Thread and turn make each nickname new, such as "x2_17" for thread 2 on turn 17,
                // and none can equal "ana".
                pedido.Texto("x" + std::to_string(t) + "_" + std::to_string(i));
                pedido.Texto("s1");
                vbcanal::Quadro resposta;
                canal->Login(pedido.Saida(), &resposta);
                ++logins;
            }
        });
    }
    const auto inicioEnxurrada = Relogio_::now();
    const double comEnxurrada = TaxaLeitura(segundosLeitura);
    // Taken before the flood is told to stop, so the wait for its last logins does not lengthen
    // the time they are divided by.
    const double duracao = std::chrono::duration<double>(Relogio_::now() - inicioEnxurrada).count();
    fimEnxurrada = true;
    for (auto& t : enxurrada) t.join();
    std::printf("LeMestre alone:                         %9.0f calls/s\n", sozinho);
    std::printf("LeMestre during a flood of logins (4 threads, %.0f logins/s): %9.0f calls/s\n",
                logins / duracao, comEnxurrada);
    // 1.00 means the flood cost the reader nothing; 4000 calls/s against 8000 alone gives 0.50.
    std::printf("ratio during / alone: %.2f\n", comEnxurrada / sozinho);

    // Eight honest readers alone, then while two batch readers loop over
    // a thousand positions with a budget of 4 MiB a call.
    dados->DefineRegistro(1, CupomGrandeTeste());
    // A baseline of its own, since the rate of one client cannot be compared with that of eight.
    const double oitoSozinhos = TaxaLeitura(segundosLeitura, 8);
    std::atomic<bool> fimLotes{false};
    std::atomic<long> lotes{0};
    std::vector<std::thread> leitoresLote;
    for (int t = 0; t < 2; ++t) {
        leitoresLote.emplace_back([&] {
            CFachadaTeste fachada;
            fachada.Inicializa(DadosInicializa("01", 7), false);
            std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(1000);
            // The thousand positions all name the large coupon stored as record 1, so a batch is
            // heavy though the base holds a single coupon.
            for (auto& p : posicoes) p.Posicao = 1;
            while (!fimLotes) {
                // A new list on each turn, so one batch's coupons are released before the next is
                // asked for.
                T_Lista<CQHDadosCupom> lista;
                fachada.LeLoteCupomFiscal(static_cast<uint32_t>(posicoes.size()), posicoes.data(),
                                          &lista, 0xFFFF, 4u << 20);
                ++lotes;
            }
        });
    }
    const auto inicioLotes = Relogio_::now();
    const double oitoComLotes = TaxaLeitura(segundosLeitura, 8);
    const double duracaoLotes =
        std::chrono::duration<double>(Relogio_::now() - inicioLotes).count();
    fimLotes = true;
    for (auto& t : leitoresLote) t.join();
    std::printf("LeMestre, 8 clients alone:              %9.0f calls/s\n", oitoSozinhos);
    std::printf("LeMestre, 8 clients during 2 batch readers (%.0f batches/s): %9.0f calls/s\n",
                lotes / duracaoLotes, oitoComLotes);
    std::printf("ratio during / alone: %.2f\n", oitoComLotes / oitoSozinhos);
    // By now the reading, flood and batch threads are joined, so no call of theirs is under way
    // when the server closes.
    servidor.Encerra();
    return 0;
}
