/*
 * Exercises the disk queries against a real temporary folder, and uses two process-wide hooks for
 * what a test cannot easily bring about: a nearly full disk and a refused file creation. Each hook
 * is a plain function pointer, so the value it hands back travels through a global set beforehand,
 * and each is removed within the test that installs it.
 */
#include "plataforma/EspacoDisco.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "plataforma/PontosFalha.h"
#include "test/support/PastaTemporaria.h"

namespace {

// The free space is the system's until a test fills the disk through the seam.
uint64_t g_livresInjetados = 0;
bool DiscoCheio(const char*, uint64_t* livres) {
    *livres = g_livresInjetados;
    return true;
}

TEST(EspacoDisco, FreeSpaceIsTheSystemsOrTheInjectedOne) {
    PastaTemporaria pasta;
    uint64_t livres = 0;
    ASSERT_EQ(espacodisco::EspacoLivre(pasta.Caminho(), &livres), 0);
    EXPECT_GT(livres, 0u);
    g_livresInjetados = 512;
    espacodisco::DefineObservadorEspaco(&DiscoCheio);
    EXPECT_EQ(espacodisco::EspacoLivre(pasta.Caminho(), &livres), 0);
    // The hook must go before the next query: DiscoCheio accepts any folder and would hide the
    // ENOENT expected from statvfs.
    espacodisco::DefineObservadorEspaco(nullptr);
    EXPECT_EQ(livres, 512u);
    EXPECT_EQ(espacodisco::EspacoLivre(pasta.Arquivo("falta"), &livres), ENOENT);
}

TEST(EspacoDisco, MountPointHoldsTheFolderOnTheSameDevice) {
    PastaTemporaria pasta;
    const std::string real = std::filesystem::canonical(pasta.Caminho()).string();
    const std::string ponto = espacodisco::PontoMontagem(pasta.Caminho());
    // rfind with position 0 can match only at the start, so this asks whether the mount point is a
    // prefix of the resolved path.
    ASSERT_EQ(real.rfind(ponto, 0), 0u) << ponto;
    struct stat a {}, b {};
    ASSERT_EQ(::stat(real.c_str(), &a), 0);
    ASSERT_EQ(::stat(ponto.c_str(), &b), 0);
    EXPECT_EQ(a.st_dev, b.st_dev);
    // The root has nothing above it, so the climb ends before its first step.
    EXPECT_EQ(espacodisco::PontoMontagem("/"), "/");
}

int g_erroAbertura = 0;
int RecusaAbertura(const char*) { return g_erroAbertura; }

TEST(EspacoDisco, WriteProbeLeavesNothingAndGivesTheReason) {
    PastaTemporaria pasta;
    EXPECT_EQ(espacodisco::ProvaGravacao(pasta.Caminho()), 0);
    // is_empty also counts names starting with a dot, so a probe file left behind would be
    // noticed.
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
    for (int erro : {EROFS, EACCES, ENOSPC}) {
        g_erroAbertura = erro;
        // The errno injected at the open has to come back unchanged from the probe.
        pontosfalha::DefineObservadorAbertura(&RecusaAbertura);
        EXPECT_EQ(espacodisco::ProvaGravacao(pasta.Caminho()), erro);
        pontosfalha::DefineObservadorAbertura(nullptr);
    }
    EXPECT_EQ(espacodisco::ProvaGravacao(pasta.Arquivo("falta")), ENOENT);
}

TEST(EspacoDisco, ErrorWordsNameTheReasonAndTheErrno) {
    for (int erro : {ENOSPC, EROFS, EACCES}) {
        const std::string texto = espacodisco::DescreveErro(erro);
        EXPECT_NE(texto.find(std::strerror(erro)), std::string::npos) << texto;
        EXPECT_NE(texto.find(std::string("(") + strerrorname_np(erro) + ")"), std::string::npos)
            << texto;
    }
}

}  // namespace
