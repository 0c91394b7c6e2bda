/*
 * Checks the start sequence and the till guard, mostly against a fake system that records each
 * request and answers from fields the test sets. The order of steps is proved by what was not
 * recorded: an empty list of written tokens means the session step was never completed. Later
 * tests leave the fake for real lock files, a real token file and a real child process, because
 * locks held across processes, file modes and reaping cannot be shown by a fake.
 */
#include "vbpivo/logica/ExecucaoPivo.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "framework/QHZVFCPrograma.h"
#include "plataforma/ProcessosSistema.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TravaExecucao.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "vbtelas/kit/ExecucaoModulo.h"

namespace {

// The defaults describe a start that works: the folder exists, nothing is running, the server
// gives a session and the spawn succeeds. Each test changes only the field for the failure it
// wants.
class SistemaFalso : public CExecucaoPivo::Sistema {
public:
    std::string pasta = "/opt/vbqh/";
    bool pastaExiste = true;
    bool ativa = false;
    // Any value but 0 makes NovaSessao fail and is returned as its status.
    long statusSessao = 0;
    int erroInicio = 0;
    std::set<std::string> travasOcupadas;

    // What the calls were given, in call order. iniciados and ambientes grow together, so one
    // index names the same start in both.
    std::vector<std::vector<std::string>> iniciados;
    std::vector<std::vector<std::string>> ambientes;
    std::vector<std::string> gravados;
    std::vector<std::string> removidos;
    std::vector<std::string> ativados;
    std::vector<std::string> travasPerguntadas;

    std::string PastaInstalacao() override { return pasta; }
    bool PastaExiste(const std::string&) override { return pastaExiste; }
    bool AtivaProcesso(const std::string& p) override {
        ativados.push_back(p);
        return ativa;
    }
    long NovaSessao(std::string* token, int32_t* numero) override {
        // A failed session leaves both outputs untouched, so the caller must go by the status and
        // not by the values.
        if (statusSessao != 0) return statusSessao;
        *token = std::string(64, 'a');
        *numero = 77;
        return 0;
    }
    std::string GravaToken(const std::string& token) override {
        gravados.push_back(token);
        // A fixed path with no file behind it; tests look for this same text in the environment
        // and in the removed list.
        return "/tmp/privada/sessao-X";
    }
    void RemoveArquivo(const std::string& c) override { removidos.push_back(c); }
    int Inicia(const std::vector<std::string>& a, const std::vector<std::string>& amb) override {
        iniciados.push_back(a);
        ambientes.push_back(amb);
        return erroInicio;
    }
    bool TravaOcupada(const std::string& caminho) override {
        // Logged before answering, so a test can tell a free lock from one that was never asked
        // about.
        travasPerguntadas.push_back(caminho);
        return travasOcupadas.count(caminho) != 0;
    }
};

// The real lock files, for guards asked while another process holds one.
class SistemaComTravas : public SistemaFalso {
public:
    // Replaces the recording version too, so travasPerguntadas stays empty with this class.
    bool TravaOcupada(const std::string& caminho) override {
        return TravaExecucao::Ocupada(caminho);
    }
};

// Covers MontaLinha alone, which needs no system. The first two cases differ only in the folder's
// final slash and must give the same form of path.
TEST(CExecucaoPivo, CadaProgramaComCaminhoAbsolutoEUmArgumentoPorChave) {
    struct Caso {
        std::string pasta, programa, empresa;
        int resultado;
        std::vector<std::string> argumentos;
    };
    const Caso casos[] = {
        {"/opt/vbqh/", "VbCaixa", "DEMO", 0, {"/opt/vbqh/VbCaixa", "-EDEMO", "-U5", "-L9"}},
        {"/opt/vbqh",
         "VbPerifericos",
         "DEMO",
         0,
         {"/opt/vbqh/VbPerifericos", "-EDEMO", "-U5", "-L9"}},
        {"/opt/vbqh/",
         "VbEnvioCupons",
         "A_1-b",
         0,
         {"/opt/vbqh/VbEnvioCupons", "-EA_1-b", "-U5", "-L9"}},
        // Quotes and blanks in a company name add no switch: it is dropped.
        {"/opt/vbqh/", "VbCaixa", "X\" -U1 -L2 \"", 0, {"/opt/vbqh/VbCaixa", "-E", "-U5", "-L9"}},
        // No folder or a relative one: never a search, error 3.
        {"", "VbCaixa", "DEMO", EXECUCAO_CAMINHO_NAO_ENCONTRADO, {}},
        {"instalacao/", "VbCaixa", "DEMO", EXECUCAO_CAMINHO_NAO_ENCONTRADO, {}},
        // A name with a path or a switch is not a program name.
        {"/opt/vbqh/", "../bin/sh", "DEMO", EXECUCAO_ARQUIVO_NAO_ENCONTRADO, {}},
        {"/opt/vbqh/", "-x", "DEMO", EXECUCAO_ARQUIVO_NAO_ENCONTRADO, {}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> argumentos;
        // User 5 and session 9 are the same for all cases, hence -U5 and -L9 in each expected
        // vector.
        EXPECT_EQ(CExecucaoPivo::MontaLinha(c.pasta, c.programa, c.empresa, 5, 9, &argumentos),
                  c.resultado)
            << c.pasta << c.programa;
        // For a refused case only the code is promised, so the vector is not compared.
        if (c.resultado == 0) {
            EXPECT_EQ(argumentos, c.argumentos) << c.programa;
        }
    }
}

// The caller passes session 9 but the fake server gives 77, so -L77 shows that the number was
// replaced along with the token.
TEST(CExecucaoPivo, IniciaComSessaoPropriaNoArquivoENuncaNaLinha) {
    SistemaFalso s;
    CExecucaoPivo execucao(s);
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_SUCESSO);
    ASSERT_EQ(s.iniciados.size(), 1u);
    // The child's session number is its own session's.
    EXPECT_EQ(s.iniciados[0],
              (std::vector<std::string>{"/opt/vbqh/VbCaixa", "-EDEMO", "-U5", "-L77"}));
    EXPECT_EQ(s.ambientes[0], (std::vector<std::string>{std::string(kVariavelTokenLancador) +
                                                        "=/tmp/privada/sessao-X"}));
    // The fake token is 64 times the letter a; finding that run in an argument would mean the
    // token leaked into the command line, which other processes can read.
    for (const std::string& a : s.iniciados[0])
        EXPECT_EQ(a.find(std::string(64, 'a')), std::string::npos);
    EXPECT_EQ(s.gravados, std::vector<std::string>{std::string(64, 'a')});
    EXPECT_TRUE(s.removidos.empty());
}

// Both halves return the success code, so the code alone cannot tell a raise from a start; the
// recorded lists do.
TEST(CExecucaoPivo, SobeOProgramaQueJaRodaSenaoIniciaOutraCopia) {
    SistemaFalso s;
    s.ativa = true;
    CExecucaoPivo execucao(s);
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_SUCESSO);
    EXPECT_EQ(s.ativados, std::vector<std::string>{"VbCaixa"});
    EXPECT_TRUE(s.iniciados.empty());
    EXPECT_TRUE(s.gravados.empty()) << "no session is asked for a raise";
    // The same object is used again: with nothing to raise, the same call now starts one copy.
    s.ativa = false;
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_SUCESSO);
    EXPECT_EQ(s.iniciados.size(), 1u);
}

// The two halves fail at different steps: a missing folder passes MontaLinha and stops at
// PastaExiste, while an empty one is refused by MontaLinha itself. Both give code 3 before any
// token is written.
TEST(CExecucaoPivo, PastaAusenteEErro3ENadaInicia) {
    SistemaFalso s;
    s.pastaExiste = false;
    CExecucaoPivo execucao(s);
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_CAMINHO_NAO_ENCONTRADO);
    s.pastaExiste = true;
    s.pasta.clear();
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_CAMINHO_NAO_ENCONTRADO);
    EXPECT_TRUE(s.iniciados.empty());
    EXPECT_TRUE(s.gravados.empty());
}

// The name is well formed, so the failure comes only from the spawn: ENOENT becomes code 2. By
// then the token file was written, and it must be removed because no child will read it.
TEST(CExecucaoPivo, ProgramaAusenteEErro2EOArquivoDaSessaoSai) {
    SistemaFalso s;
    s.erroInicio = ENOENT;
    CExecucaoPivo execucao(s);
    EXPECT_EQ(execucao.ExecutaModulo("VbVendaManual", "DEMO", 5, 9),
              EXECUCAO_ARQUIVO_NAO_ENCONTRADO);
    EXPECT_EQ(s.removidos, std::vector<std::string>{"/tmp/privada/sessao-X"});
}

// A refused session does not stop the start. The child gets no variable in its environment and has
// to ask for the login itself.
TEST(CExecucaoPivo, SemSessaoDoServidorIniciaSemIdentidade) {
    SistemaFalso s;
    s.statusSessao = -1;
    CExecucaoPivo execucao(s);
    EXPECT_EQ(execucao.ExecutaModulo("VbCaixa", "DEMO", 5, 9), EXECUCAO_SUCESSO);
    ASSERT_EQ(s.ambientes.size(), 1u);
    EXPECT_TRUE(s.ambientes[0].empty());
    EXPECT_TRUE(s.gravados.empty());
}

// The list of locks asked about is checked as well as the answer. For an empty or relative folder
// it must be empty, even though a lock with a matching relative name is held.
TEST(CExecucaoPivo, GuardaDoCaixaPerguntaSoPelaTravaDestaInstalacao) {
    struct Caso {
        std::string pasta;
        std::set<std::string> ocupadas;
        bool roda;
        std::vector<std::string> perguntadas;
    };
    const Caso casos[] = {
        {"/opt/vbqh/", {"/opt/vbqh/vbcaixa.lock"}, true, {"/opt/vbqh/vbcaixa.lock"}},
        {"/opt/vbqh", {"/opt/vbqh/vbcaixa.lock"}, true, {"/opt/vbqh/vbcaixa.lock"}},
        {"/opt/vbqh/", {}, false, {"/opt/vbqh/vbcaixa.lock"}},
        // Another installation's till, or another program of this one.
        {"/opt/vbqh/",
         {"/srv/outra/vbcaixa.lock", "/opt/vbqh/vbpivo.lock", "/opt/vbqh/vbresumo.lock"},
         false,
         {"/opt/vbqh/vbcaixa.lock"}},
        // No absolute folder: no lock that could be this installation's.
        {"", {"vbcaixa.lock", "/vbcaixa.lock"}, false, {}},
        {"instalacao/", {"instalacao/vbcaixa.lock"}, false, {}},
    };
    for (const Caso& c : casos) {
        SistemaFalso s;
        s.pasta = c.pasta;
        s.travasOcupadas = c.ocupadas;
        EXPECT_EQ(CExecucaoPivo(s).CaixaEmExecucao(), c.roda) << c.pasta;
        EXPECT_EQ(s.travasPerguntadas, c.perguntadas) << c.pasta;
    }
}

// A till of another installation (another settings folder) of this user
// refused "Programação ECF" as if it were this installation's.
TEST(CExecucaoPivo, CaixaDeOutraInstalacaoNaoContaComoEmExecucao) {
    PastaTemporaria esta;
    PastaTemporaria outra;
    SistemaComTravas s;
    // The guard is tied to this folder alone; the other one is never given to it.
    s.pasta = esta.Caminho();
    const auto caixa = [](const std::string& trava) {
        // Runs in the child: takes the lock, signals that it is held, then waits until the parent
        // has asked its question. Without this handshake the parent could ask too early or too
        // late. Returning 1 marks a lock that could not be taken.
        return [trava](Filho& f) {
            TravaExecucao t;
            if (!t.Toma(trava)) return 1;
            f.Sinaliza();
            f.Aguarda();
            // Ends holding it, as a killed till would.
            ::_exit(0);
        };
    };
    {
        // The block ends this child before the next one starts, so the two locks are never held
        // together and each answer has one cause.
        Filho alheio(caixa(outra.Arquivo("vbcaixa.lock")));
        ASSERT_TRUE(alheio.Aguarda());
        EXPECT_FALSE(CExecucaoPivo(s).CaixaEmExecucao());
        alheio.Sinaliza();
        EXPECT_EQ(alheio.Termina(), 0);
    }
    // Same child code, but with the lock of this installation, so only the folder explains the
    // changed answer.
    Filho proprio(caixa(esta.Arquivo("vbcaixa.lock")));
    ASSERT_TRUE(proprio.Aguarda());
    EXPECT_TRUE(CExecucaoPivo(s).CaixaEmExecucao());
    proprio.Sinaliza();
    EXPECT_EQ(proprio.Termina(), 0);
    // Once it has ended the lock file is left, released.
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(esta.Arquivo("vbcaixa.lock")));
    EXPECT_FALSE(CExecucaoPivo(s).CaixaEmExecucao());
}

// Goes through the real file system, from writing the token to the child's reading of it, with the
// test process playing the child.
TEST(CExecucaoPivo, ArquivoDaSessaoE0600NumaPastaPrivadaELidoUmaVezSo) {
    PastaTemporaria pasta;
    const std::string arquivo =
        CExecucaoPivo::GravaTokenArquivo(std::string(64, 'b'), pasta.Caminho());
    ASSERT_FALSE(arquivo.empty());
    struct stat dados {};
    ASSERT_EQ(::stat(arquivo.c_str(), &dados), 0);
    EXPECT_EQ(dados.st_mode & 0777, 0600u);
    // The private folder is the part before the last slash. Its mode matters as well as the
    // file's: 0700 keeps other users from even listing the names.
    const std::string privada = arquivo.substr(0, arquivo.rfind('/'));
    ASSERT_EQ(::stat(privada.c_str(), &dados), 0);
    EXPECT_EQ(dados.st_mode & 0777, 0700u);
    // The child's start-up reads it once and removes it.
    setenv(kVariavelTokenLancador, arquivo.c_str(), 1);
    EXPECT_EQ(LeTokenLancador(), std::string(64, 'b'));
    EXPECT_EQ(std::getenv(kVariavelTokenLancador), nullptr);
    EXPECT_NE(::stat(arquivo.c_str(), &dados), 0);
    // The variable is set again on purpose: the empty answer then comes from the removed file, not
    // from a missing variable.
    setenv(kVariavelTokenLancador, arquivo.c_str(), 1);
    EXPECT_EQ(LeTokenLancador(), "");
    unsetenv(kVariavelTokenLancador);
}

}  // namespace

namespace {

// The child gets the session file's name in its own environment only, and
// once it ends nothing of it is left (no zombie of a program never waited for).
TEST(CExecucaoPivo, SoOFilhoRecebeOArquivoENenhumZumbiFica) {
    PastaTemporaria pasta;
    const std::string saida = pasta.Arquivo("ambiente");
    pid_t pid = 0;
    // After the script, "sh" fills $0 and the output path becomes $1. The shell writes the
    // variable it sees to that file, which shows what the child really received.
    ASSERT_EQ(processossistema::IniciaComAmbiente(
                  {"/bin/sh", "-c", "printf %s \"$VB_SESSAO_LANCADOR\" > \"$1\"", "sh", saida},
                  {std::string(kVariavelTokenLancador) + "=/privada/sessao-1"}, &pid),
              0);
    // The parent's own environment must stay unchanged, or later children would inherit the name
    // too.
    EXPECT_EQ(std::getenv(kVariavelTokenLancador), nullptr);
    processossistema::RecolheAoTerminar(pid);
    // Gone from /proc once reaped: a zombie would stay listed.
    const std::string proc = "/proc/" + std::to_string(pid);
    struct stat dados {};
    // Reaping happens apart from this thread, so the test polls and yields. The count is only an
    // upper limit that turns a lasting zombie into a failure instead of a hang.
    for (long i = 0; i < 50000000 && ::stat(proc.c_str(), &dados) == 0; ++i) sched_yield();
    EXPECT_NE(::stat(proc.c_str(), &dados), 0);
    std::string conteudo;
    // Read only after the child is gone, so the shell has finished writing.
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(saida, &conteudo));
    EXPECT_EQ(conteudo, "/privada/sessao-1");
}

}  // namespace
