#include "plataforma/SincronizacaoParalela.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/ErroArquivo.h"
#include "test/support/PastaTemporaria.h"

namespace {

// n files written with a few bytes each, under pasta.
std::vector<std::unique_ptr<ArquivoPosix>> Escritos(const PastaTemporaria& pasta,
                                                    const std::string& prefixo, size_t n) {
    std::vector<std::unique_ptr<ArquivoPosix>> arquivos;
    for (size_t i = 0; i < n; ++i) {
        auto a = std::make_unique<ArquivoPosix>();
        if (a->Abre(pasta.Arquivo(prefixo + std::to_string(i)),
                    ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite) != 0 ||
            a->Grava(0, "abc", 3) != 0) {
            return {};
        }
        arquivos.push_back(std::move(a));
    }
    return arquivos;
}

TEST(SincronizacaoParalela, EachFileGetsItsOwnCauseAndNullEntriesAreSkipped) {
    PastaTemporaria pasta;
    std::array<ArquivoPosix, 4> arquivos;
    for (size_t i = 0; i < arquivos.size(); ++i) {
        ASSERT_EQ(arquivos[i].Abre(pasta.Arquivo("f" + std::to_string(i)),
                                   ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite),
                  0);
        ASSERT_EQ(arquivos[i].Grava(0, "abc", 3), 0);
    }
    // A descriptor closed beneath its owner fails alone.
    ASSERT_EQ(arquivos[2].Fecha(), 0);
    ArquivoPosix* lista[] = {&arquivos[0], nullptr, &arquivos[2], &arquivos[3], &arquivos[1]};
    std::array<int, 5> causas;
    causas.fill(-1);
    sincronizacao::SincronizaJuntos(lista, causas);
    EXPECT_EQ(causas, (std::array<int, 5>{0, 0, CausaArquivo::invalidFile, 0, 0}));
}

TEST(SincronizacaoParalela, NothingToSyncReturnsAtOnce) {
    ArquivoPosix* lista[] = {nullptr, nullptr};
    std::array<int, 2> causas{7, 7};
    sincronizacao::SincronizaJuntos(lista, causas);
    EXPECT_EQ(causas, (std::array<int, 2>{0, 0}));
}

// The helpers are shared: callers on several threads at once must each get
// back exactly their own files' causes, and each only once all have ended.
TEST(SincronizacaoParalela, ConcurrentCallersGetTheirOwnCauses) {
    PastaTemporaria pasta;
    constexpr size_t kChamadores = 6, kArquivos = 9;
    std::vector<std::vector<std::unique_ptr<ArquivoPosix>>> grupos;
    for (size_t c = 0; c < kChamadores; ++c) {
        grupos.push_back(Escritos(pasta, "c" + std::to_string(c) + "_", kArquivos));
        ASSERT_EQ(grupos.back().size(), kArquivos);
        // Caller c's file c is closed beneath it: its failure is c's alone.
        ASSERT_EQ(grupos.back()[c]->Fecha(), 0);
    }
    std::vector<std::vector<int>> causas(kChamadores, std::vector<int>(kArquivos, -1));
    std::vector<std::thread> chamadores;
    for (size_t c = 0; c < kChamadores; ++c) {
        chamadores.emplace_back([&, c] {
            for (int vez = 0; vez < 20; ++vez) {
                std::vector<ArquivoPosix*> lista;
                for (auto& a : grupos[c]) lista.push_back(a.get());
                std::vector<int> obtidas(kArquivos, -1);
                sincronizacao::SincronizaJuntos(lista, obtidas);
                causas[c] = obtidas;
            }
        });
    }
    for (std::thread& t : chamadores) t.join();
    for (size_t c = 0; c < kChamadores; ++c) {
        std::vector<int> esperadas(kArquivos, 0);
        esperadas[c] = CausaArquivo::invalidFile;
        EXPECT_EQ(causas[c], esperadas) << "caller " << c;
    }
}

// A child forked after the parent's helpers were started has none of them:
// its syncs must still all end, with their causes.
TEST(SincronizacaoParalela, ForkedChildSyncsWithItsOwnHelpers) {
    PastaTemporaria pasta;
    auto arquivos = Escritos(pasta, "p", 5);
    ASSERT_EQ(arquivos.size(), 5u);
    std::vector<ArquivoPosix*> lista;
    for (auto& a : arquivos) lista.push_back(a.get());
    std::vector<int> causas(lista.size(), -1);
    sincronizacao::SincronizaJuntos(lista, causas);
    ASSERT_EQ(causas, std::vector<int>(lista.size(), 0));

    const pid_t pid = fork();
    if (pid == 0) {
        // A child that hangs is killed rather than the test.
        alarm(20);
        std::vector<int> doFilho(lista.size(), -1);
        sincronizacao::SincronizaJuntos(lista, doFilho);
        _exit(doFilho == std::vector<int>(lista.size(), 0) ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    int estado = 0;
    ASSERT_EQ(waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado)) << "child ended by signal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 0);
}

}  // namespace
