/*
 * Makes real writes through CQHArqEx in a temporary folder and checks which paths the trackers
 * collect under nesting, repeated writes, reads and a second thread.
 */
#include "vbnucleo/base/RastreioGravacoes.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

using Lista = std::vector<std::string>;

// A failed assertion returns from this helper only; the calling test goes on.
void Grava(CQHArqEx* arquivo, int64_t indice = 0) {
    char registro[8] = {1};
    ASSERT_EQ(arquivo->GravaRegistro(registro, &indice), 0);
}

TEST(CRastreioGravacoes, NamesEachWrittenFileOnceInOrderAndNestedOnesReachTheOuter) {
    PastaTemporaria pasta;
    CQHArqEx a, b, lido;
    ASSERT_EQ(a.Abre(pasta.Arquivo("A.DAT"), 'G', 8, true, true), 0);
    ASSERT_EQ(b.Abre(pasta.Arquivo("B.DAT"), 'G', 8, true, true), 0);
    ASSERT_EQ(lido.Abre(pasta.Arquivo("A.DAT"), 'L', 8, false, true), 0);
    Grava(&a);  // before any tracking: not named

    CRastreioGravacoes externo;
    Grava(&b);
    {
        CRastreioGravacoes interno;
        Grava(&a);
        Grava(&a, 1);
        char registro[8];
        ASSERT_EQ(lido.LeRegistro(1, registro), 0);  // reads name nothing
        EXPECT_EQ(interno.Arquivos(), Lista{pasta.Arquivo("A.DAT")});
    }
    // B.DAT is already listed, so it keeps its first place; A.DAT came second, through the inner
    // object.
    Grava(&b);
    EXPECT_EQ(externo.Arquivos(), (Lista{pasta.Arquivo("B.DAT"), pasta.Arquivo("A.DAT")}));
}

TEST(CRastreioGravacoes, WritesOfAnotherThreadAreNotNamed) {
    PastaTemporaria pasta;
    CRastreioGravacoes rastreio;
    // The new thread starts with no tracker of its own, so its write reaches none; join ends it
    // before the check.
    std::thread([&] {
        CQHArqEx a;
        ASSERT_EQ(a.Abre(pasta.Arquivo("A.DAT"), 'G', 8, true, true), 0);
        Grava(&a);
    }).join();
    EXPECT_TRUE(rastreio.Arquivos().empty());
}

}  // namespace
