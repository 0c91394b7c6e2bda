/*
 * Checks the lock from both sides: a holder claims it, and a query or a second claim made through
 * another descriptor sees it held until release or the holder's death. One test needs a real
 * second process, because only its end shows the kernel dropping the lock.
 */
#include "plataforma/TravaExecucao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "plataforma/SistemaArquivos.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"

namespace {

TEST(TravaExecucao, HeldWithTheHoldersIdThenFreeOnceReleased) {
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("vbcaixa.lock");
    pid_t dono = -1;
    EXPECT_FALSE(TravaExecucao::Ocupada(caminho, &dono)) << "a missing file is a free lock";
    EXPECT_EQ(dono, 0);
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(caminho)) << "asking creates nothing";

    TravaExecucao trava;
    ASSERT_TRUE(trava.Toma(caminho));
    EXPECT_TRUE(trava.Tomada());
    EXPECT_TRUE(TravaExecucao::Ocupada(caminho, &dono));
    EXPECT_EQ(dono, ::getpid());
    // A second claim fails even from the same process.
    TravaExecucao outra;
    // The lock belongs to the open file description; a classic fcntl lock belongs to the process
    // and would let this claim through.
    EXPECT_FALSE(outra.Toma(caminho));
    EXPECT_FALSE(outra.Tomada());

    trava.Solta();
    EXPECT_FALSE(TravaExecucao::Ocupada(caminho, &dono));
    EXPECT_EQ(dono, 0);
    EXPECT_TRUE(outra.Toma(caminho));
}

TEST(TravaExecucao, ReleasedByTheKernelWhenTheHolderDies) {
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("vbresumo.lock");
    // The child signals once it holds the lock and then waits, so the parent's checks run while it
    // is alive.
    Filho filho([&](Filho& f) {
        TravaExecucao trava;
        if (!trava.Toma(caminho)) return 1;
        f.Sinaliza();
        f.Aguarda();
        // Ends without releasing anything, as a crash would.
        ::_exit(0);
    });
    ASSERT_TRUE(filho.Aguarda());
    pid_t dono = 0;
    EXPECT_TRUE(TravaExecucao::Ocupada(caminho, &dono));
    EXPECT_NE(dono, 0);
    EXPECT_NE(dono, ::getpid());
    TravaExecucao aqui;
    EXPECT_FALSE(aqui.Toma(caminho));

    filho.Sinaliza();
    // Status 0 also confirms that the child got the lock, since it returns 1 otherwise.
    EXPECT_EQ(filho.Termina(), 0);
    // The file and the dead holder's id stay; the lock does not.
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(caminho));
    EXPECT_FALSE(TravaExecucao::Ocupada(caminho, &dono));
    ASSERT_TRUE(aqui.Toma(caminho));
    EXPECT_TRUE(TravaExecucao::Ocupada(caminho, &dono));
    EXPECT_EQ(dono, ::getpid()) << "the earlier holder's id is replaced whole";
}

TEST(TravaExecucao, NeverThroughALinkOrOnAnythingButAFile) {
    PastaTemporaria pasta;
    const std::string alvo = pasta.Arquivo("alvo");
    std::ofstream(alvo) << "dados";
    const std::string link = pasta.Arquivo("link.lock");
    ASSERT_EQ(::symlink(alvo.c_str(), link.c_str()), 0);
    const std::string fifo = pasta.Arquivo("fifo.lock");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // O_NOFOLLOW refuses the link; the pipe, and the folder when opened for reading, fail the
    // regular-file check.
    for (const std::string& caminho : {link, fifo, pasta.Caminho()}) {
        TravaExecucao trava;
        EXPECT_FALSE(trava.Toma(caminho)) << caminho;
        EXPECT_FALSE(TravaExecucao::Ocupada(caminho)) << caminho;
    }
    std::string conteudo;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(alvo, &conteudo));
    // Toma empties the file it locks, so intact content shows that the link's target was not
    // reached.
    EXPECT_EQ(conteudo, "dados");
}

}  // namespace
