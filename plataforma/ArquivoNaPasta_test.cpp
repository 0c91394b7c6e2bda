/*
 * Exercises the bare-name rule, whole-file replacement, the handling of links and the Windows
 * error codes of arquivonapasta, with real files in a temporary folder where files are needed. The
 * local Le reads through a plain ifstream, so the work of Grava and Remove is judged without
 * relying on arquivonapasta::Le, which has checks of its own.
 */
#include "plataforma/ArquivoNaPasta.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test/support/PastaTemporaria.h"

namespace {

std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<uint8_t> Bytes(const std::string& texto) { return {texto.begin(), texto.end()}; }

}  // namespace

TEST(ArquivoNaPasta, OnlyBareNamesAreAccepted) {
    struct Caso {
        // A std::string carries its own length, so the name with a NUL inside reaches NomeSimples
        // whole; a const char* would stop at the a.
        std::string nome;
        bool aceito;
    } casos[] = {
        {"QHMESTRE.DAT", true},
        {"a.b", true},
        {std::string(255, 'x'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"x..y", false},
        {std::string("a\0b", 3), false},
        {std::string(256, 'x'), false},
    };
    for (const Caso& c : casos) EXPECT_EQ(arquivonapasta::NomeSimples(c.nome), c.aceito) << c.nome;
}

TEST(ArquivoNaPasta, WriteReplacesWholeOrRefusesAnExistingName) {
    PastaTemporaria pasta;
    const std::string dir = pasta.Arquivo("");
    EXPECT_EQ(arquivonapasta::Grava(dir, "F.TXT", Bytes("conteudo longo"), false), 0);
    EXPECT_EQ(arquivonapasta::Grava(dir, "F.TXT", Bytes("x"), false), EEXIST);
    EXPECT_EQ(Le(pasta.Arquivo("F.TXT")), "conteudo longo");
    // The new text is shorter, 5 bytes against 14, so an overwrite in place would leave an old
    // tail to see.
    EXPECT_EQ(arquivonapasta::Grava(dir, "F.TXT", Bytes("curto"), true), 0);
    EXPECT_EQ(Le(pasta.Arquivo("F.TXT")), "curto");

    std::vector<uint8_t> lido;
    EXPECT_EQ(arquivonapasta::Le(dir, "F.TXT", &lido), 0);
    EXPECT_EQ(lido, Bytes("curto"));
    // lido still holds curto here, so the failing read has to empty it.
    EXPECT_EQ(arquivonapasta::Le(dir, "NADA", &lido), ENOENT);
    EXPECT_TRUE(lido.empty());
    EXPECT_EQ(arquivonapasta::Remove(dir, "F.TXT"), 0);
    EXPECT_EQ(arquivonapasta::Remove(dir, "F.TXT"), ENOENT);
    // Nothing but the files asked for was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(ArquivoNaPasta, ALinkInTheNamesPlaceIsNeverFollowed) {
    PastaTemporaria pasta;
    const std::string dir = pasta.Arquivo("dentro");
    std::filesystem::create_directory(dir);
    std::ofstream(pasta.Arquivo("fora.txt")) << "segredo";
    std::filesystem::create_symlink(pasta.Arquivo("fora.txt"), dir + "/link");

    std::vector<uint8_t> lido;
    EXPECT_EQ(arquivonapasta::Le(dir, "link", &lido), ELOOP);
    // The link itself counts as the existing name, so nothing is written through it to fora.txt.
    EXPECT_EQ(arquivonapasta::Grava(dir, "link", Bytes("x"), false), EEXIST);
    EXPECT_EQ(arquivonapasta::Remove(dir, "link"), 0);
    EXPECT_EQ(Le(pasta.Arquivo("fora.txt")), "segredo");
    // A name with a slash is turned down before the folder is even opened, hence EINVAL from all
    // three calls.
    EXPECT_EQ(arquivonapasta::Le(dir, "../fora.txt", &lido), EINVAL);
    EXPECT_EQ(arquivonapasta::Grava(dir, "../fora.txt", Bytes("x"), true), EINVAL);
    EXPECT_EQ(arquivonapasta::Remove(dir, "../fora.txt"), EINVAL);
    EXPECT_EQ(Le(pasta.Arquivo("fora.txt")), "segredo");
}

TEST(ArquivoNaPasta, WindowsErrors) {
    EXPECT_EQ(arquivonapasta::ErroWindows(EEXIST), 183u);
    EXPECT_EQ(arquivonapasta::ErroWindows(ENOENT), 2u);
    EXPECT_EQ(arquivonapasta::ErroWindows(EACCES), 5u);
    EXPECT_EQ(arquivonapasta::ErroWindows(0), 0u);
}
