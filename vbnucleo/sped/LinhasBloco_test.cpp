#include "vbnucleo/sped/LinhasBloco.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Texto(const CLinhasBloco& b) {
    std::string t;
    for (std::string_view p : b.Partes()) t += p;
    return t;
}

TEST(CLinhasBloco, KeepsTheOrderOfOpeningLinesBodyAndJoinedBlocks) {
    CLinhasBloco arquivo, bloco;
    bloco.AdicionaNaFrente("|H005|");
    bloco.Adiciona("|H010|1|");
    bloco.Adiciona("|H010|2|");
    bloco.AdicionaNaFrente("|H001|0|");
    bloco.Adiciona("|H990|5|");
    arquivo.Adiciona("|0990|2|");
    arquivo.Junta(&bloco);
    arquivo.Adiciona("|9999|7|");
    arquivo.AdicionaNaFrente("|0000|");
    EXPECT_EQ(Texto(arquivo),
              "|0000|\r\n|0990|2|\r\n|H001|0|\r\n|H005|\r\n|H010|1|\r\n|H010|2|\r\n|H990|5|\r\n"
              "|9999|7|\r\n");
    EXPECT_EQ(arquivo.Quantidade(), 8u);
    EXPECT_TRUE(bloco.Vazio());
    EXPECT_TRUE(bloco.Partes().empty());
}

// Lines that fill pieces to the byte, overflow them by one, or are longer
// than a piece all come out whole and in order; only a line that does not
// fit opens a piece (here at most six a round), never a line each.
TEST(CLinhasBloco, LinesAcrossPieceBoundsComeOutWhole) {
    const size_t n = CLinhasBloco::kPedaco;
    const std::vector<size_t> tamanhos = {0, 1, 13, n - 2, n - 1, n, n + 1, 3 * n, 5, 70};
    CLinhasBloco bloco("\n");
    std::string esperado;
    for (int volta = 0; volta < 40; ++volta) {
        for (size_t i = 0; i < tamanhos.size(); ++i) {
            const std::string linha(tamanhos[i], static_cast<char>('a' + (volta + i) % 26));
            bloco.Adiciona(linha);
            esperado += linha + "\n";
        }
    }
    EXPECT_EQ(Texto(bloco), esperado);
    EXPECT_EQ(bloco.Quantidade(), 40 * tamanhos.size());
    EXPECT_LE(bloco.Partes().size(), 6u * 40 + 1);
    bloco.Libera();
    EXPECT_TRUE(bloco.Vazio());
    EXPECT_EQ(Texto(bloco), "");
}

TEST(CLinhasBloco, AnEmptyBlockJoinsAsNothing) {
    CLinhasBloco a, b;
    a.Junta(&b);
    EXPECT_TRUE(a.Vazio());
    a.Adiciona("|C001|1|");
    a.Junta(&b);
    b.Junta(&a);
    EXPECT_EQ(Texto(b), "|C001|1|\r\n");
    EXPECT_EQ(b.Quantidade(), 1u);
    EXPECT_TRUE(a.Vazio());
}

}  // namespace
