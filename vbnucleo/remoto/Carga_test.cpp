// Load on the channel: eight client processes, each with its own session,
// write a thousand coupons each (with its own printer and COO numbers) and
// read between them, while the server runs one back-end call at a time.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/Processo.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/remoto/CredencialCaixa.h"

namespace {

constexpr int kClientes = 8;
constexpr int kCuponsPorCliente = 1000;

// Used both to register the printers and to issue a client's till credential, so the two sides
// agree on the serial.
std::string Serie(uint32_t emissor) { return "SERIE-" + std::to_string(emissor); }

// Stores a coupon at the next free position, as the coupon files would.
class CAcessoCargaTeste : public CAcessoLoginTeste {
public:
    // The server's factory may build several of these; the shared counter lets them number from
    // one sequence.
    CAcessoCargaTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                      std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                      std::shared_ptr<uint32_t> ultimaPosicao)
        : CAcessoLoginTeste(std::move(dados), std::move(usuarios)),
          m_ultimaPosicao(std::move(ultimaPosicao)) {}
    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        // A coupon that already has a position keeps it. The increment takes no lock and relies on
        // back-end calls running one at a time.
        if (cupom->GetPosicao() == 0) cupom->SetPosicao(++*m_ultimaPosicao);
        return CAcessoLoginTeste::GravaCupomFiscal(cupom, erro);
    }

private:
    std::shared_ptr<uint32_t> m_ultimaPosicao;
};

// One client process: started by the test below with its number.
TEST(CargaCliente, Executa) {
    // Without the variable this is an ordinary test run with no server to talk to, so the test is
    // skipped.
    const char* numero = std::getenv("VB_CARGA_CLIENTE");
    if (numero == nullptr) GTEST_SKIP() << "run by Carga.OitoClientes";
    // Process numbers 0 to 7 become printers 1 to 8, matching those the parent registers.
    const uint32_t emissor = static_cast<uint32_t>(std::atoi(numero)) + 1;
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    // Each client is the till of its own printer.
    ASSERT_EQ(CCredencialCaixa::Emite(Serie(emissor)), 0);
    for (int i = 1; i <= kCuponsPorCliente; ++i) {
        CQHDadosCupom cupom;
        cupom.SetPonteiroEmissorECF(emissor);
        cupom.SetNumeroCOO(static_cast<uint32_t>(i));
        ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0) << i;
        // The position is assigned on the server, so a nonzero value here shows that it travelled
        // back to the client.
        ASSERT_NE(cupom.GetPosicao(), 0u);
        if (i % 10 == 0) {
            CQHDadosMestre mestre;
            ASSERT_EQ(fachada.LeMestre(&mestre), 0) << i;
        }
    }
}

TEST(Carga, OitoClientesMilCuponsCadaSemErros) {
    auto dados = std::make_shared<CDadosAcessoTeste>();
    // The clients' LeMestre calls need this record under key 0.
    dados->DefineRegistro(0, CQHDadosMestre());
    auto usuarios = std::make_shared<std::map<std::string, UsuarioTeste>>();
    (*usuarios)["ana"] = {"s1", 7, false};
    // A cashier: she may store coupons.
    CQHDadosUsuarioPermissao caixa;
    caixa.SetPermissao_EmitirCupomFiscal(1);
    // Key 7 is the user number given to "ana" above; it links her login to this permission.
    dados->DefineRegistro(7, caixa);
    for (int i = 0; i < kClientes; ++i) {
        const uint32_t emissor = static_cast<uint32_t>(i) + 1;
        DefineImpressora(*dados, emissor, Serie(emissor));
    }
    auto ultimaPosicao = std::make_shared<uint32_t>(0);
    // The lambda copies the shared pointers, so every back-end object it makes works on the data
    // the test inspects at the end.
    CServidorCanalTeste servidor([=] {
        return std::make_unique<CAcessoCargaTeste>(dados, usuarios, ultimaPosicao);
    });
    servidor.Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());

    const std::string programa = processo::CaminhoExecutavel();
    // Limits the child to the client test; unfiltered, it would run this test again and start more
    // processes.
    std::string filtro = "--gtest_filter=CargaCliente.Executa";
    std::vector<pid_t> filhos;
    for (int i = 0; i < kClientes; ++i) {
        // Built before the fork, leaving the child little to do before execv. The string must
        // outlive putenv, which keeps the pointer.
        std::string ambiente = "VB_CARGA_CLIENTE=" + std::to_string(i);
        const pid_t pid = fork();
        if (pid == 0) {
            putenv(ambiente.data());
            char* args[] = {const_cast<char*>(programa.c_str()), filtro.data(), nullptr};
            execv(programa.c_str(), args);
            // Reached only if execv fails. _exit avoids running the parent's cleanup in the child,
            // and 127 makes the check below fail.
            _exit(127);
        }
        ASSERT_GT(pid, 0);
        filhos.push_back(pid);
    }
    // All clients must have ended before the stored coupons are read.
    for (pid_t pid : filhos) {
        int estado = 0;
        waitpid(pid, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "client " << pid;
    }

    const auto& cupons = dados->Gravados<CQHDadosCupom>();
    EXPECT_EQ(cupons.size(), static_cast<size_t>(kClientes * kCuponsPorCliente));
    // Sets drop duplicates, so sizes equal to the coupon count prove that no printer and COO pair
    // and no position was stored twice.
    std::set<std::pair<uint32_t, uint32_t>> emissorCOO;
    std::set<uint32_t> posicoes;
    for (const auto& cupom : cupons) {
        emissorCOO.insert({cupom.GetPonteiroEmissorECF(), cupom.GetNumeroCOO()});
        posicoes.insert(cupom.GetPosicao());
    }
    EXPECT_EQ(emissorCOO.size(), cupons.size());
    EXPECT_EQ(posicoes.size(), cupons.size());
    // The client processes have ended by now, yet their eight sessions still count as open.
    EXPECT_EQ(servidor.Servidor().SessoesAbertas(), kClientes);
}

}  // namespace
