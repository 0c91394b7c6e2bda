/*
 * Writes small files byte for byte and checks the lines LeArquivo makes of them, with and without
 * the UTF-8 mark, then what the object holds after a failed or repeated read.
 */
#include "vbnucleo/base/QHArquivoTexto.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test/support/PastaTemporaria.h"

namespace {

using Linhas = std::vector<std::string>;

// Binary mode keeps CR and LF as given. The lines are copied out before the object and its folder
// go away.
Linhas Le(const std::string& conteudo) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("resp.txt");
    std::ofstream(arquivo, std::ios::binary) << conteudo;
    CQHArquivoTexto texto;
    EXPECT_TRUE(texto.LeArquivo(arquivo));
    return texto.GetLinhas();
}

// Blanks survive in a line that ends in LF and are trimmed only from the last piece. A CR not
// followed by LF stays in its line.
TEST(CQHArquivoTexto, SplitsLinesAtLineFeeds) {
    const struct {
        std::string conteudo;
        Linhas linhas;
    } casos[] = {
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\n  b  \r\nc", {"a", "", "  b  ", "c"}},
        {"a\r\n   \t ", {"a"}},
        {"a\r\n  fim \t", {"a", "fim"}},
        {"a\rb\r\n", {"a\rb"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Le(c.conteudo), c.linhas) << c.conteudo;
}

// The three bytes of the second line form one character and give one '?'. The mark is a literal of
// its own because the A after \xBF would be read as part of the hex escape.
TEST(CQHArquivoTexto, Utf8WithByteOrderMarkBecomesWindows1252) {
    // "Ação €" in UTF-8 after the mark; a character outside the code page
    // becomes '?'.
    const Linhas l =
        Le("\xEF\xBB\xBF"
           "A\xC3\xA7\xC3\xA3o \xE2\x82\xAC\r\n\xE4\xB8\xAD\r\n");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], std::string("A\xE7\xE3o \x80"));
    EXPECT_EQ(l[1], "?");
}

TEST(CQHArquivoTexto, BytesWithoutTheMarkStayAsTheyAre) {
    const Linhas l = Le("A\xC3\xA7\xE7\r\n");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("A\xC3\xA7\xE7"));
}

TEST(CQHArquivoTexto, MissingFileGivesFalseAndNoLines) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("a.txt");
    std::ofstream(arquivo, std::ios::binary) << "x\r\n";
    CQHArquivoTexto texto;
    ASSERT_TRUE(texto.LeArquivo(arquivo));
    EXPECT_FALSE(texto.LeArquivo(pasta.Arquivo("falta.txt")));
    EXPECT_TRUE(texto.GetLinhas().empty());
    // The path of a folder cannot be read as a file either.
    EXPECT_FALSE(texto.LeArquivo(pasta.Caminho()));
}

// The second read starts from cleared lines, so "x" appears once and not twice.
TEST(CQHArquivoTexto, FileStaysOpenUntilTheObjectGoes) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("a.txt");
    std::ofstream(arquivo, std::ios::binary) << "x\r\n";
    CQHArquivoTexto texto;
    ASSERT_TRUE(texto.LeArquivo(arquivo));
    EXPECT_TRUE(texto.Aberto());
    // Reading again reopens the same object.
    ASSERT_TRUE(texto.LeArquivo(arquivo));
    EXPECT_EQ(texto.GetLinhas(), Linhas{"x"});
}

}  // namespace
