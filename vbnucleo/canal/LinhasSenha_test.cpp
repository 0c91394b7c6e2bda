/*
 * Checks the password threads first alone, then behind a test server. The first two tests call
 * Executa directly, for the thread used, the exception passed back and the bound on tasks running
 * at once. The last one logs in and searches users through a remote facade, whose back end notes
 * the name of the thread each password operation ran on. The note list is shared by pointer
 * between the test and every back end the server's factory makes.
 */
#include "vbnucleo/canal/LinhasSenha.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "test/support/AcessoLoginTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

namespace {

std::string NomeDaLinha() {
    // Linux limits a thread name to 16 bytes with its terminator, so this holds any name whole.
    char nome[16] = {};
    pthread_getname_np(pthread_self(), nome, sizeof nome);
    return nome;
}

TEST(LinhasSenha, RunsTheTaskOnAThreadOfItsOwnAndReturnsOnceItHasRun) {
    CLinhasSenha linhas(2);
    std::thread::id onde;
    std::string nome;
    linhas.Executa([&] {
        onde = std::this_thread::get_id();
        nome = NomeDaLinha();
    });
    EXPECT_NE(onde, std::this_thread::get_id());
    EXPECT_EQ(nome, CLinhasSenha::kNome);
    EXPECT_THROW(linhas.Executa([] { throw std::runtime_error("a failed check"); }),
                 std::runtime_error);
    // The count is read without a lock because Executa returns only after the task has ended.
    int feitas = 0;
    linhas.Executa([&feitas] { ++feitas; });
    EXPECT_EQ(feitas, 1) << "a thread goes on after a task that threw";
}

TEST(LinhasSenha, RunsNoMoreTasksAtOnceThanItsThreads) {
    CLinhasSenha linhas(2);
    std::mutex trava;
    std::condition_variable sinal;
    int dentro = 0, maximo = 0;
    bool aberto = false;
    std::vector<std::thread> chamadores;
    for (int i = 0; i < 6; ++i) {
        chamadores.emplace_back([&] {
            linhas.Executa([&] {
                std::unique_lock<std::mutex> t(trava);
                maximo = std::max(maximo, ++dentro);
                sinal.notify_all();
                // Each task stays inside until the gate opens, so tasks overlap for as long as the
                // test needs and a third thread would have the chance to raise maximo.
                sinal.wait(t, [&] { return aberto; });
                --dentro;
            });
        });
    }
    {
        std::unique_lock<std::mutex> t(trava);
        // Waits for both threads to be busy before opening the gate; otherwise the tasks could
        // pass one by one and maximo might stay at 1.
        sinal.wait(t, [&] { return dentro == 2; });
        aberto = true;
        sinal.notify_all();
    }
    // The joins come before the read of maximo, which then needs no lock, and before the locals
    // the callers hold by reference go away.
    for (auto& c : chamadores) c.join();
    EXPECT_EQ(maximo, 2);
}

// A login and the user search's password check record the thread they ran on.
class CAcessoLinhaTeste : public CAcessoLoginTeste {
public:
    CAcessoLinhaTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                      std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                      std::shared_ptr<std::vector<std::string>> linhas)
        : CAcessoLoginTeste(std::move(dados), std::move(usuarios)), m_linhas(std::move(linhas)) {}
    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        Anota("FazLogin");
        return CAcessoLoginTeste::FazLogin(inicializa, usuario, erro);
    }
    int BuscaUsuarios(const _REG_QH_FILTRO_USUARIOPS& filtro, T_Lista<CQHDadosUsuario>* lista,
                      CQHDadosErro* erro) override {
        // A search without the password check leaves no note, since only the check has to run on
        // these threads.
        if (filtro.VerificaSenha != 0) Anota("BuscaUsuarios");
        return CAcessoLoginTeste::BuscaUsuarios(filtro, lista, erro);
    }

private:
    void Anota(const std::string& operacao) {
        // Static, so that one lock serves all instances: they append to the same vector, and a
        // lock in each would not keep them apart.
        static std::mutex trava;
        std::lock_guard<std::mutex> t(trava);
        m_linhas->push_back(operacao + " " + NomeDaLinha());
    }
    std::shared_ptr<std::vector<std::string>> m_linhas;
};

// The fault: the password's key derivation ran on the RPC library's serving
// threads and, during a flood of logins, halved an honest client's reads.
TEST(LinhasSenhaServidor, LoginsAndTheUserSearchCheckRunOnThePasswordThreads) {
    auto dados = std::make_shared<CDadosAcessoTeste>();
    dados->DefineRegistro(0, CQHDadosMestre());
    auto usuarios = std::make_shared<std::map<std::string, UsuarioTeste>>();
    (*usuarios)["ana"] = {"s1", 7, true};
    auto linhas = std::make_shared<std::vector<std::string>>();
    CServidorCanalTeste servidor(
        [=] { return std::make_unique<CAcessoLinhaTeste>(dados, usuarios, linhas); });
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::strcpy(filtro.Apelido, "ana");
    std::strcpy(filtro.Senha, "s1");
    filtro.VerificaSenha = 1;
    T_Lista<CQHDadosUsuario> lista;
    ASSERT_EQ(fachada.BuscaUsuarios(filtro, &lista), 0);
    const std::string nome = CLinhasSenha::kNome;
    // The whole list is compared, so a missing, repeated or reordered operation fails as well as a
    // wrong thread name.
    EXPECT_EQ(*linhas, (std::vector<std::string>{"FazLogin " + nome, "BuscaUsuarios " + nome}));
}

}  // namespace
