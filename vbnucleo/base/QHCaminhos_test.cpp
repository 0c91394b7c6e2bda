/*
 * Tables of paths with the expected result of each helper, edge cases included. They touch no
 * files.
 */
#include "vbnucleo/base/QHCaminhos.h"

#include <gtest/gtest.h>

// The first four rows are the four ways a "/" can be present or missing at the joint. The empty
// sides come back without an added "/".
TEST(QHCaminhos, ConcatenaCaminhoPutsExactlyOneSeparator) {
    struct Caso {
        const char* nome;
        const char* pasta;
        const char* esperado;
    } casos[] = {
        {"a", "/x/", "/x/a"}, {"/a", "/x/", "/x/a"}, {"a", "/x", "/x/a"}, {"/a", "/x", "/x/a"},
        {"a", "", "a"},       {"", "/x", "/x"},      {"", "", ""},        {"a", "C:/x/", "C:/x/a"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConcatenaCaminho(c.nome, c.pasta), c.esperado) << c.nome << " + " << c.pasta;
}

// Folder and name put together give the path again in each row, since the "/" stays with the
// folder.
TEST(QHCaminhos, SplitsFolderAndName) {
    struct Caso {
        const char* caminho;
        const char* pasta;
        const char* nome;
    } casos[] = {
        {"/d/f.DAT", "/d/", "f.DAT"},
        {"f.DAT", "", "f.DAT"},
        {"/d/", "/d/", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ExtraiDiretorio(c.caminho), c.pasta) << c.caminho;
        EXPECT_EQ(ExtraiNomeArquivo(c.caminho), c.nome) << c.caminho;
    }
}

// "C:a" has no "/" after the colon and keeps just "C:", while "//s" has nothing after the server
// and comes back whole.
TEST(QHCaminhos, ExtraiUnidade) {
    struct Caso {
        const char* caminho;
        const char* unidade;
    } casos[] = {
        {"C:/a/b", "C:/"},  {"C:a", "C:"}, {"//s/x/f", "//s/"}, {"//s", "//s"}, {"/opt/vbqh/", "/"},
        {"relativo/a", ""}, {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(ExtraiUnidade(c.caminho), c.unidade) << c.caminho;
}

// Only the last "." counts, so "f.a.b" keeps its ".a".
TEST(QHCaminhos, TrocaExtensao) {
    struct Caso {
        const char* caminho;
        const char* extensao;
        const char* esperado;
    } casos[] = {
        {"/d/f.DAT", "ZVZ", "/d/f.ZVZ"},
        {"/d/f", ".ZVZ", "/d/f.ZVZ"},
        {"/d.x/f", "DAT", "/d.x/f.DAT"},
        {"/d.x/", "DAT", "/d.x/"},
        {"", "DAT", ""},
        {"f.a.b", ".c", "f.a.c"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TrocaExtensao(c.caminho, c.extensao), c.esperado) << c.caminho;
}
