/*
 * Checks the command line splitter, the error texts, the start of a program and the process
 * manager's names, lock files and raise requests. The start and raise tests use real processes: a
 * shell script that writes a mark file, and Filho children that listen for activation. Parent and
 * child take turns through Sinaliza and Aguarda, and the child's exit code tells what it saw: 7
 * when raised, 2 when not, 1 when it could not set itself up. RegistroTeste supplies the folder
 * that stands as the installation path.
 */
#include "vbtelas/kit/ExecucaoModulo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "plataforma/Registro.h"
#include "plataforma/TravaExecucao.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ProcessoFilho.h"
#include "vbtelas/kit/ProcessManager.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

// The rows also fix what is left alone: a backslash inside double quotes stays unless a double
// quote follows it, and shell characters are plain text, so x;rm is one word.
TEST(ExecucaoModulo, CommandLineSplitTable) {
    using V = std::vector<std::string>;
    struct Caso {
        const char* linha;
        V palavras;
    } casos[] = {
        {"vbcaixa -U 3", V{"vbcaixa", "-U", "3"}},
        {"  \"C:\\Arquivos de Programas\\vb.exe\"  a", V{"C:\\Arquivos de Programas\\vb.exe", "a"}},
        {"'relatorio x.txt' \"\"", V{"relatorio x.txt", ""}},
        {"a \"it's\" 'diz \"oi\"'", V{"a", "it's", "diz \"oi\""}},
        {"a \"b\\\"c\"", V{"a", "b\"c"}},
        {"x;rm -rf /", V{"x;rm", "-rf", "/"}},
        {"", V{}},
    };
    for (const auto& c : casos) EXPECT_EQ(DivideLinhaComando(c.linha), c.palavras) << c.linha;
}

TEST(ExecucaoModulo, ErrorTexts) {
    EXPECT_EQ(TextoErroExecucao(0), "Falta memória para executar este módulo.");
    EXPECT_EQ(TextoErroExecucao(2), "Nome do executável inválido.");
    EXPECT_EQ(TextoErroExecucao(3), "Caminho do executável inválido.");
    EXPECT_EQ(TextoErroExecucao(11), "O módulo a ser executado é inválido.");
    // 5 has no case of its own and must reach the generic text.
    EXPECT_EQ(TextoErroExecucao(5), "Não foi possível executar este módulo.");
}

TEST(ExecucaoModulo, StartsOnlyProgramsOfTheInstallationFolder) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    const std::string pasta = registro.Pasta().Caminho();
    // Makes the test's folder the installation path, so the start below resolves the program
    // there.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", pasta));
    const std::string marca = pasta + "/rodou";
    {
        std::ofstream script(pasta + "/modulo");
        // Renamed into place, so the mark never shows before its text.
        script << "#!/bin/sh\necho \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"\n";
    }
    // The inner scope has closed the stream by now; a script still open for writing could not be
    // executed. The execute bit is needed as well.
    ASSERT_EQ(chmod((pasta + "/modulo").c_str(), 0700), 0);

    // The /usr/bin folder and the .exe are dropped, so the script in the test's folder runs. The
    // quoted a;b must reach it as one argument.
    EXPECT_EQ(ExecutaModulo("\"/usr/bin/modulo.exe\" 'a;b' " + marca), EXECUCAO_SUCESSO);
    EXPECT_TRUE(apresentador.caixas.empty());
    // The mark may appear after ExecutaModulo has returned, so it is polled up to 500 times at 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && access(marca.c_str(), F_OK) != 0; ++i) usleep(10000);
    std::ifstream lido(marca);
    std::string linha;
    std::getline(lido, linha);
    EXPECT_EQ(linha, "a;b");

    // The folder has no such program, so the result is code 2 and exactly one box is shown.
    EXPECT_EQ(ExecutaModulo("naoexiste"), EXECUCAO_ARQUIVO_NAO_ENCONTRADO);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Nome do executável inválido.");
}

// Both kinds of folder separator are accepted, and only the last extension is cut.
TEST(CProcessManager, NamesAreLowerCaseWithoutExtensionAndFolder) {
    EXPECT_EQ(CProcessManager::NomeProcesso("C:\\VB\\VbCaixa.EXE"), "vbcaixa");
    EXPECT_EQ(CProcessManager::NomeProcesso("/opt/vb/VbPivo"), "vbpivo");
    EXPECT_EQ(CProcessManager::NomeProcesso("relatorio.final.txt"), "relatorio.final");
}

// Depends on the test binary being called kit_test; the lock tests below use the same name, so
// renaming the binary means changing them together.
TEST(CProcessManager, ListsThisProcessByItsExecutableName) {
    CProcessManager processos;
    ASSERT_GT(processos.CarregaProcessos(), 0);
    bool achou = false;
    for (const auto& p : processos.GetProcessos())
        if (p.pid == static_cast<uint32_t>(getpid())) achou = p.nome == "kit_test";
    EXPECT_TRUE(achou);
    // A path with an extension finds the process listed without one.
    EXPECT_NE(processos.ProcuraProcesso("/algum/lugar/KIT_TEST.exe"), 0u);
    EXPECT_EQ(processos.ProcuraProcesso("programa-que-nao-roda.exe"), 0u);
}

// The lock lies in the given folder whatever folder the executable came from, and a missing final
// slash is added. An empty result means there is no lock to ask about.
TEST(CProcessManager, LockFileOfAProgramInTheInstallationFolder) {
    struct Caso {
        const char* pasta;
        const char* executavel;
        const char* trava;
    } casos[] = {
        {"/opt/vb/", "VbCaixa", "/opt/vb/vbcaixa.lock"},
        {"/opt/vb", "/build/vbresumo/VbResumo.EXE", "/opt/vb/vbresumo.lock"},
        {"/opt/vb/", "kit_test", "/opt/vb/kit_test.lock"},
        // Never relative to the working folder.
        {"", "VbCaixa", ""},
        {"vb/", "VbCaixa", ""},
        // A name that is not a program's: no lock to ask about.
        {"/opt/vb/", "relatorio final.txt", ""},
        {"/opt/vb/", "..", ""},
        {"/opt/vb/", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CProcessManager::CaminhoTrava(c.pasta, c.executavel), c.trava)
            << c.pasta << " " << c.executavel;
}

// A copy of a program run for another installation (another settings
// folder) of this user was raised in place of starting this one's.
TEST(CProcessManager, RaisesOnlyTheCopyHoldingThisInstallationsLock) {
    RegistroTeste registro;
    const std::string esta = registro.Pasta().Arquivo("esta");
    const std::string outra = registro.Pasta().Arquivo("outra");
    ASSERT_EQ(mkdir(esta.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(outra.c_str(), 0700), 0);
    ASSERT_TRUE(
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", esta));
    // This test's own program, claimed as CQHZVFCApp claims it, or under
    // the other folder.
    const auto copia = [&](bool destaInstalacao) {
        // The returned body runs in the child. It copies destaInstalacao because that parameter is
        // gone once copia returns, while the folders taken by reference outlive both children.
        return [&, destaInstalacao](Filho& f) {
            bool ativado = false;
            CAtivacaoPrograma ativacao;
            TravaExecucao alheia;
            const bool tomada = destaInstalacao
                                    ? ativacao.TomaTrava()
                                    : alheia.Toma(CProcessManager::CaminhoTrava(outra, "kit_test"));
            if (!tomada || !ativacao.Inicia([&] { ativado = true; })) return 1;
            // Reports that the lock is held and the listener is up, then stays alive until the
            // parent has made its request.
            f.Sinaliza();
            f.Aguarda();
            ativacao.Para();
            return ativado ? 7 : 2;
        };
    };
    {
        Filho alheio(copia(false));
        ASSERT_TRUE(alheio.Aguarda());
        CProcessManager processos;
        // The child is listening at this point, so finding nothing comes from its lock lying in
        // the other folder, not from a missing listener.
        EXPECT_EQ(CProcessManager::ProcessoDaInstalacao("KIT_TEST.exe"), 0u);
        EXPECT_FALSE(processos.AtivaProcesso("/algum/lugar/KIT_TEST.exe"));
        alheio.Sinaliza();
        EXPECT_EQ(alheio.Termina(), 2) << "the other installation's copy was asked";
    }
    Filho proprio(copia(true));
    ASSERT_TRUE(proprio.Aguarda());
    const uint32_t pid = CProcessManager::ProcessoDaInstalacao("KIT_TEST.exe");
    EXPECT_NE(pid, 0u);
    // The test process bears the same program name, so the pid found must be the lock holder's,
    // not its own.
    EXPECT_NE(pid, static_cast<uint32_t>(getpid()));
    CProcessManager processos;
    EXPECT_TRUE(processos.AtivaProcesso("/algum/lugar/KIT_TEST.exe"));
    proprio.Sinaliza();
    EXPECT_EQ(proprio.Termina(), 7);
    // The child has ended and its lock no longer counts, although this process, also kit_test, is
    // still running.
    EXPECT_EQ(CProcessManager::ProcessoDaInstalacao("kit_test"), 0u);
}

TEST(CProcessManager, ASecondProcessAnswersARaiseRequest) {
    RegistroTeste registro;
    const std::string arquivoPid = registro.Pasta().Arquivo("pid");
    Filho filho([&](Filho& f) {
        bool ativado = false;
        CAtivacaoPrograma ativacao;
        if (!ativacao.Inicia([&] { ativado = true; })) return 1;
        // The stream is a temporary, closed at the end of this statement, so the pid is fully
        // written before the signal lets the parent read it.
        std::ofstream(arquivoPid) << getpid();
        f.Sinaliza();
        f.Aguarda();
        ativacao.Para();
        return ativado ? 7 : 2;
    });
    // A child that could not listen ends with 1 before it writes.
    ASSERT_TRUE(filho.Aguarda()) << "the child ended first (" << (filho.Termina(), filho.Fim())
                                 << ")";
    uint32_t pid = 0;
    std::ifstream(arquivoPid) >> pid;
    ASSERT_NE(pid, 0u) << "no pid in " << arquivoPid;
    CProcessManager processos;
    EXPECT_TRUE(processos.AtivaJanelaProcesso(pid));
    EXPECT_FALSE(processos.AtivaJanelaProcesso(static_cast<uint32_t>(getpid())));  // nobody listens
    EXPECT_FALSE(processos.AtivaProcesso("/algum/lugar/programa-que-nao-roda.exe"));
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 7);
}

}  // namespace
