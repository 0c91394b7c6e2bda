/*
 * Checks the server program at three levels: its argument parser alone, the built executable run
 * as a child process, and an in-process channel server whose back end opens a facade of its own.
 * The process tests use a temporary registry folder holding a certificate and key, and learn from
 * the first line of output whether the program serves or refused to start. The last test swaps the
 * process-wide back end factory between the client's login and its next call, so the order of its
 * steps matters.
 */
#include "vbservidor/logica/ProgramaServidor.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/CertificadoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/StatusCanal.h"

namespace {

TEST(ProgramaServidor, ArgumentosAceitosERecusados) {
    const struct {
        std::vector<std::string> argumentos;
        bool aceito;
        std::optional<uint32_t> porta;
    } casos[] = {
        {{}, true, std::nullopt},
        {{"--porta", "0"}, true, 0u},
        {{"--porta", "7431"}, true, 7431u},
        {{"--porta", "65536"}, false, std::nullopt},
        {{"--porta", "-1"}, false, std::nullopt},
        {{"--porta"}, false, std::nullopt},
        {{"--outro"}, false, std::nullopt},
        {{"--revoga", "DEMO", "ZV2026ECF00000000001"}, true, std::nullopt},
        {{"--revoga", "DEMO"}, false, std::nullopt},
        {{"--revoga", "../x", "ZV2026ECF00000000001"}, false, std::nullopt},
        {{"--revoga", "DEMO", "A B"}, false, std::nullopt},
    };
    // Each case gets fresh options, so nothing carries over from the case before. The port is
    // compared only for accepted arguments, since a refusal may leave the options partly filled.
    for (const auto& caso : casos) {
        CProgramaServidor::Opcoes opcoes;
        std::string erro;
        EXPECT_EQ(CProgramaServidor::LeArgumentos(caso.argumentos, &opcoes, &erro), caso.aceito);
        if (caso.aceito) {
            EXPECT_EQ(opcoes.porta, caso.porta);
        }
    }
}

class ProgramaServidorProcesso : public ::testing::Test {
protected:
    void SetUp() override {
        registro = pasta.Arquivo("registro");
        ASSERT_TRUE(sistemaarquivos::CriaPastas(registro, 0700));
        setenv("VB_REGISTRY", registro.c_str(), 1);
        ASSERT_TRUE(gravacao::Grava(registro + "/ServidorCertificado.pem", certificado.certificado));
        ASSERT_TRUE(gravacao::Grava(registro + "/ServidorChave.pem", certificado.chave, 0600));
    }
    void TearDown() override {
        // The test on pid matters beyond tidiness: kill with -1 would signal every process this
        // user may signal. Whoever reaps the child must therefore set pid back to -1.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        CSessaoCanal::Limpa();
        unsetenv("VB_REGISTRY");
    }

    // Starts the program; its first line of output.
    std::string Inicia(const std::vector<std::string>& argumentos) {
        int tubo[2];
        if (pipe(tubo) != 0) return std::string();
        pid = fork();
        if (pid == 0) {
            // Both output streams go to the pipe, so the first line read is either the port
            // announcement or the reason for a refusal.
            dup2(tubo[1], 1);
            dup2(tubo[1], 2);
            close(tubo[0]);
            std::vector<char*> args;
            std::string programa = std::string(VB_BINARY_DIR) + "/vbservidor/vbservidor";
            args.push_back(programa.data());
            // execv wants mutable char pointers ended by a null. They point into programa and
            // copia, which must stay alive and unchanged until the call.
            std::vector<std::string> copia = argumentos;
            for (auto& a : copia) args.push_back(a.data());
            args.push_back(nullptr);
            execv(programa.c_str(), args.data());
            // Reached only when execv fails. _exit leaves without running the exit handlers the
            // child inherited from the test process.
            _exit(127);
        }
        // The parent must drop its own write end, or the read loop below would never see the end
        // of the pipe if the child died without printing a line.
        close(tubo[1]);
        std::string linha;
        char c;
        while (read(tubo[0], &c, 1) == 1 && c != '\n') linha.push_back(c);
        close(tubo[0]);
        return linha;
    }
    int Termina(int sinal) {
        kill(pid, sinal);
        int estado = 0;
        waitpid(pid, &estado, 0);
        pid = -1;
        // A child killed by the signal gives -1, so an expected 0 proves that the program handled
        // the signal and exited by itself.
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    PastaTemporaria pasta;
    std::string registro;
    CertificadoTeste certificado;
    pid_t pid = -1;
};

TEST_F(ProgramaServidorProcesso, AtendeNaPortaQueImprimeETerminaLimpoComSIGTERM) {
    const std::string linha = Inicia({"--porta", "0"});
    ASSERT_EQ(linha.rfind("vbservidor: porta ", 0), 0u) << linha;
    // The prefix "vbservidor: porta " is 18 characters long, so the number starts at index 18.
    const int porta = std::stoi(linha.substr(18));
    ASSERT_GT(porta, 0);
    // Port 0 let the program take a free port, so the channel settings can only be completed now,
    // before the facade makes its call.
    Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Porta",
                          static_cast<uint32_t>(porta));
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
    fachada.Inicializa(DadosInicializa(""), false);
    T_Lista<CQHDadosBaseDados> empresas;
    const long status = fachada.GetListaEmpresas(&empresas);
    // Only these two failures are excluded: the test asks whether the server was reached and let
    // the call in, not whether the company list succeeded.
    EXPECT_NE(status, canal::kServidorIndisponivel);
    EXPECT_NE(status, canal::kAcessoNegado);
    EXPECT_EQ(Termina(SIGTERM), 0);
}

TEST_F(ProgramaServidorProcesso, UmaChaveQueOutrosLeemERecusada) {
    ASSERT_EQ(chmod((registro + "/ServidorChave.pem").c_str(), 0644), 0);
    const std::string linha = Inicia({"--porta", "0"});
    EXPECT_NE(linha.find("0600"), std::string::npos) << linha;
    int estado = 0;
    // The program is expected to end by itself, so this waits without sending a signal.
    waitpid(pid, &estado, 0);
    pid = -1;
    EXPECT_EQ(WEXITSTATUS(estado), 1);
}

}  // namespace

#include <map>

#include "test/support/AcessoLoginTeste.h"
#include "test/support/ServidorCanalTeste.h"

namespace {

// A server object that reads the branch through a facade of its own.
class CAcessoAninhadoTeste : public CAcessoLoginTeste {
public:
    using CAcessoLoginTeste::CAcessoLoginTeste;
    // Runs on the server while it handles the client's LeMestre, which puts the inner facade's
    // opening and its LeFilial inside a session's call.
    int LeMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) override {
        CFachadaTeste interna;
        interna.Inicializa(DadosInicializa("01", 7, 1), false);
        CQHDadosFilial filial;
        statusInterno = interna.LeFilial(5, &filial);
        return CAcessoLoginTeste::LeMestre(mestre, erro);
    }
    static long statusInterno;
};
// Starts at 1 so that a final 0 can only come from an inner call that ran and succeeded. It is
// static because the factory makes the object and the test holds no pointer to it.
long CAcessoAninhadoTeste::statusInterno = 1;

TEST(ProgramaServidor, UmaFachadaDeServidorAbertaNoServidorUsaOBackEndDaSessao) {
    auto dados = std::make_shared<CDadosAcessoTeste>();
    dados->DefineRegistro(0, CQHDadosMestre());
    dados->DefineRegistro(5, CQHDadosFilial());
    auto usuarios = std::make_shared<std::map<std::string, UsuarioTeste>>();
    (*usuarios)["ana"] = {"s1", 7, false};
    CServidorCanalTeste servidor(
        [=] { return std::make_unique<CAcessoAninhadoTeste>(dados, usuarios); });
    CFachadaTeste fachada;
    {
        CInstalaRemoto remoto;
        ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    }
    // Inside the server program, as main installs it; the client's facade
    // keeps the remote back end it already holds.
    CProgramaServidor::RegistraBackEnds();
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    // Status 0, one LeFilial on the shared data and still one open session together show that the
    // inner facade used the session's back end instead of logging in again.
    EXPECT_EQ(CAcessoAninhadoTeste::statusInterno, 0);
    EXPECT_EQ(dados->Chamadas("LeFilial"), 1);
    EXPECT_EQ(servidor.Servidor().SessoesAbertas(), 1);
    // The factory is global to the process, so it is reset for the tests that follow.
    CQHAcesso::DefineFabricaBackEnd(nullptr);
}

}  // namespace
