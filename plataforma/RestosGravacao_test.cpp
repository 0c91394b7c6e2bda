/*
 * Exercises the leftover clean-up on real files in a temporary folder, with change times set by
 * hand around one starting instant, and the two name matchers on plain strings.
 */
#include "plataforma/RestosGravacao.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test/support/PastaTemporaria.h"

namespace {

// A file last changed segundos before inicio.
void Arquivo(const std::string& caminho, int64_t inicioNs, int64_t segundos) {
    std::ofstream(caminho) << "x";
    // A negative segundos lands after inicio: -1 gives one second later.
    const int64_t ns = inicioNs - segundos * 1000000000;
    // The first entry is the access time, the second the modification time that RemoveAbandonados
    // compares.
    timespec tempos[2] = {{ns / 1000000000, ns % 1000000000}, {ns / 1000000000, ns % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, caminho.c_str(), tempos, 0), 0);
}

TEST(RestosGravacao, RemovesOnlyItsOwnNamesOlderThanTheRun) {
    PastaTemporaria pasta;
    const int64_t inicio = restosgravacao::InicioExecucao();
    Arquivo(pasta.Arquivo("L0120261216101500.txt.assinando"), inicio, 60);
    Arquivo(pasta.Arquivo("L0120261216101501.txt.assinando"), inicio, -1);  // a run after ours
    Arquivo(pasta.Arquivo("L0120261216101500.txt"), inicio, 60);
    Arquivo(pasta.Arquivo("X9920261216101500.txt.assinando"), inicio, 60);  // another kind
    auto proprio = [](std::string_view nome) {
        // "L01", then the 14 digits 20261216101500, then the suffix: of the four files only the
        // two .assinando names starting with L01 match, and their times decide between them.
        return restosgravacao::NomeComDigitos(nome, "L01", 14, ".txt.assinando");
    };
    restosgravacao::RemoveAbandonados(pasta.Caminho(), proprio, inicio);
    namespace fs = std::filesystem;
    EXPECT_FALSE(fs::exists(pasta.Arquivo("L0120261216101500.txt.assinando")));
    EXPECT_TRUE(fs::exists(pasta.Arquivo("L0120261216101501.txt.assinando")));
    EXPECT_TRUE(fs::exists(pasta.Arquivo("L0120261216101500.txt")));
    EXPECT_TRUE(fs::exists(pasta.Arquivo("X9920261216101500.txt.assinando")));
}

TEST(RestosGravacao, NamesOfAKind) {
    EXPECT_TRUE(restosgravacao::NomeComDigitos("A12B", "A", 2, "B"));
    EXPECT_FALSE(restosgravacao::NomeComDigitos("A1xB", "A", 2, "B"));
    // Three digits make 5 characters where 4 are needed.
    EXPECT_FALSE(restosgravacao::NomeComDigitos("A123B", "A", 2, "B"));
    EXPECT_TRUE(restosgravacao::TemporarioDeGrava("r.txt.aB3xY9", "r.txt"));
    EXPECT_FALSE(restosgravacao::TemporarioDeGrava("r.txt.aB3x", "r.txt"));
    // The length is right, 12, but an X stands where the dot must be.
    EXPECT_FALSE(restosgravacao::TemporarioDeGrava("r.txtXaB3xY9", "r.txt"));
}

}  // namespace
