#include "plataforma/SincronizacaoParalela.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/ErroArquivo.h"
#include "test/support/PastaTemporaria.h"

namespace {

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

}  // namespace
