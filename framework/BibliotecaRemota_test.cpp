/*
 * Tests the three ways to a table: the real load through Entrada(), single loads by Carrega of
 * files that must fail, and the stub table. Files are named from the folder of the data library,
 * so the tests find them wherever the program was built.
 */
#include "framework/BibliotecaRemota.h"

#include <gtest/gtest.h>

#include "plataforma/BibliotecaDinamica.h"
#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/local/RegistraBackEnds.h"

namespace {

TEST(BibliotecaRemota, LoadsTheChannelLibraryBesideTheDataLibraryOnce) {
    const EntradaRemota& entrada = CBibliotecaRemota::Entrada();
    // The stub table is one static object, so a different address proves that the real library was
    // loaded.
    ASSERT_NE(&entrada, &CBibliotecaRemota::Indisponivel());
    // The library's own remote back end, and the same load at the next call.
    EXPECT_NE(entrada.criaBackEnd(), nullptr);
    EXPECT_EQ(entrada.leConfiguracao().porta, ConfiguracaoCanal().porta);
    EXPECT_EQ(&CBibliotecaRemota::Entrada(), &entrada);
}

TEST(BibliotecaRemota, AFileThatIsNotTheLibraryGivesNoTableAndSaysWhy) {
    const std::string pasta =
        BibliotecaDinamica::PastaDe(reinterpret_cast<const void*>(&RegistraBackEnds));
    ASSERT_FALSE(pasta.empty());
    const struct {
        std::string arquivo;
        std::string erro;
    } casos[] = {
        {pasta + "/nao_existe.so", "nao_existe.so"},
        // A library without the table.
        {pasta + "/libvbnucleo.so", kNomeEntradaRemota},
        // Never through the loader's search path.
        {"libvbremoto.so", "relativo"},
    };
    for (const auto& caso : casos) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        std::string erro;
        EXPECT_EQ(CBibliotecaRemota::Carrega(caso.arquivo, &erro), nullptr) << caso.arquivo;
        EXPECT_NE(erro.find(caso.erro), std::string::npos) << caso.arquivo << ": " << erro;
    }
}

TEST(BibliotecaRemota, WithoutTheLibraryEveryCallAnswersTheServerCannotBeReached) {
    const EntradaRemota& entrada = CBibliotecaRemota::Indisponivel();
    EXPECT_EQ(entrada.criaBackEnd(), nullptr);
    // Left false, so the null channel is the stub's own answer and not the result of giving up.
    const std::atomic<bool> desiste{false};
    EXPECT_EQ(entrada.antecipaCanal(entrada.leConfiguracao(), desiste), nullptr);
    entrada.defineSessao("token");
    EXPECT_EQ(entrada.emiteCredencial("BE0123"), canal::kServidorIndisponivel);
    EXPECT_EQ(entrada.trocaCredencial("DEMO", "BE0123", 1, nullptr), canal::kServidorIndisponivel);
    std::string token;
    int32_t numero = 0;
    EXPECT_EQ(entrada.pedeSessaoLancador(&token, &numero), canal::kServidorIndisponivel);
    // The stub returns its status and leaves the outputs as the caller set them.
    EXPECT_TRUE(token.empty());
}

}  // namespace
