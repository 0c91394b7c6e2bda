/*
 * Checks the exchange functions on real files, links and fifos in a temporary folder. Each test
 * prepares the names with plain system calls, runs one function, and then looks at both its result
 * and what is left on disk, often reading it back through arquivotroca::Le.
 */
#include "plataforma/ArquivoTroca.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "test/support/PastaTemporaria.h"

namespace {

// The mode is set after the file is written, because the mode of a newly created file depends on
// the umask.
void Escreve(const std::string& caminho, const std::string& texto, mode_t modo) {
    std::ofstream(caminho, std::ios::binary) << texto;
    ::chmod(caminho.c_str(), modo);
}

// texto holds "abc" from the good read when the refused cases begin, so finding it empty shows
// that Le clears it even when it refuses. The wrong owner is simulated by expecting eu + 1, which
// needs no change of ownership, and the length limit by allowing 2 bytes for a file of 3.
TEST(ArquivoTroca, ReadsOnlyPlainFilesOfTheExpectedOwner) {
    PastaTemporaria pasta;
    const std::string bom = pasta.Arquivo("bom");
    Escreve(bom, "abc", 0600);
    Escreve(pasta.Arquivo("grupo"), "x", 0620);
    Escreve(pasta.Arquivo("outros"), "x", 0602);
    ASSERT_EQ(::symlink(bom.c_str(), pasta.Arquivo("link").c_str()), 0);
    ASSERT_EQ(::mkfifo(pasta.Arquivo("fifo").c_str(), 0600), 0);
    const uint32_t eu = ::getuid();
    std::string texto;
    EXPECT_EQ(arquivotroca::Le(bom, eu, &texto, 100), arquivotroca::Leitura::lido);
    EXPECT_EQ(texto, "abc");
    const struct {
        const char* nome;
        uint32_t dono;
        size_t maximo;
        arquivotroca::Leitura esperado;
    } casos[] = {
        {"nada", eu, 100, arquivotroca::Leitura::ausente},
        {"grupo", eu, 100, arquivotroca::Leitura::recusado},
        {"outros", eu, 100, arquivotroca::Leitura::recusado},
        {"link", eu, 100, arquivotroca::Leitura::recusado},
        {"fifo", eu, 100, arquivotroca::Leitura::recusado},
        {"bom", eu + 1, 100, arquivotroca::Leitura::recusado},
        {"bom", eu, 2, arquivotroca::Leitura::recusado},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(arquivotroca::Le(pasta.Arquivo(c.nome), c.dono, &texto, c.maximo), c.esperado)
            << c.nome;
        EXPECT_TRUE(texto.empty()) << c.nome;
    }
}

// The refused rename must leave "velho" in b and keep a in place, since the second rename still
// needs a as its source.
TEST(ArquivoTroca, RenameWithoutReplacingLeavesTheTargetAlone) {
    PastaTemporaria pasta;
    Escreve(pasta.Arquivo("a"), "novo", 0600);
    Escreve(pasta.Arquivo("b"), "velho", 0600);
    EXPECT_EQ(arquivotroca::RenomeiaSemSubstituir(pasta.Arquivo("a"), pasta.Arquivo("b")), EEXIST);
    std::string texto;
    arquivotroca::Le(pasta.Arquivo("b"), ::getuid(), &texto, 100);
    EXPECT_EQ(texto, "velho");
    EXPECT_EQ(arquivotroca::RenomeiaSemSubstituir(pasta.Arquivo("a"), pasta.Arquivo("c")), 0);
    EXPECT_FALSE(arquivotroca::Existe(pasta.Arquivo("a")));
}

// The target has mode 0644, without write bits for group or others, so Le accepts it for the
// check. The second write goes to an existing file and must still change its mode to 0600.
TEST(ArquivoTroca, WriteNeverFollowsALinkAndSetsTheMode) {
    PastaTemporaria pasta;
    const std::string alvo = pasta.Arquivo("alvo");
    Escreve(alvo, "intocado", 0644);
    ASSERT_EQ(::symlink(alvo.c_str(), pasta.Arquivo("link").c_str()), 0);
    EXPECT_NE(arquivotroca::Grava(pasta.Arquivo("link"), "x", 0600), 0);
    std::string texto;
    arquivotroca::Le(alvo, ::getuid(), &texto, 100);
    EXPECT_EQ(texto, "intocado");

    EXPECT_EQ(arquivotroca::Grava(alvo, "novo", 0600), 0);
    struct stat st {};
    ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The first call also has to create the missing parent a. Opening the folder to 0755 and calling
// again must bring it back to 0700, and a link is refused even though it leads to that acceptable
// folder.
TEST(ArquivoTroca, PrivateFolderIsCreatedOrClosed) {
    PastaTemporaria pasta;
    const std::string nova = pasta.Arquivo("a/b");
    EXPECT_TRUE(arquivotroca::PastaPrivada(nova));
    struct stat st {};
    ASSERT_EQ(::stat(nova.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(nova.c_str(), 0755);
    EXPECT_TRUE(arquivotroca::PastaPrivada(nova));
    ASSERT_EQ(::stat(nova.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::symlink(nova.c_str(), pasta.Arquivo("link").c_str()), 0);
    EXPECT_FALSE(arquivotroca::PastaPrivada(pasta.Arquivo("link")));
}

}  // namespace
