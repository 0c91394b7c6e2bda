/*
 * Checks file replacement by its visible results: content, permission bits and the names left in
 * the folder. Every test works in its own temporary folder, which lets leftovers be found by
 * listing or by name. Failures are brought about with a writer that gives up, a folder as target
 * and a missing source, and the old content is read back wherever a target existed.
 */
#include "plataforma/GravacaoAtomica.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "test/support/PastaTemporaria.h"

namespace {

std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    // An empty file sets the fail bit on s, but str() still gives the empty text that the callers
    // compare.
    s << f.rdbuf();
    return s.str();
}

mode_t Modo(const std::string& caminho) {
    struct stat st {};
    ::stat(caminho.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

TEST(GravacaoAtomica, ReplacesContentAndKeepsPermissions) {
    PastaTemporaria pasta;
    std::string alvo = pasta.Arquivo("a.txt");
    ASSERT_TRUE(gravacao::Grava(alvo, "primeiro", 0600));
    EXPECT_EQ(Modo(alvo), 0600u);
    ::chmod(alvo.c_str(), 0640);
    // No mode is passed, so the default 0644 applies to the call; finding 0640 afterwards shows
    // that the existing bits won.
    ASSERT_TRUE(gravacao::Grava(alvo, "segundo"));
    EXPECT_EQ(Le(alvo), "segundo");
    EXPECT_EQ(Modo(alvo), 0640u);
}

TEST(GravacaoAtomica, FailedWriterLeavesTargetWholeAndNoTemporary) {
    PastaTemporaria pasta;
    std::string alvo = pasta.Arquivo("a.txt");
    ASSERT_TRUE(gravacao::Grava(alvo, "original"));
    // The writer puts 4 bytes in the temporary before refusing, so there is partial content to
    // throw away.
    EXPECT_FALSE(gravacao::Grava(alvo, [](int fd) {
        gravacao::EscreveTudo(fd, "meio", 4);
        return false;
    }));
    EXPECT_EQ(Le(alvo), "original");
    int arquivos = 0;
    for (auto& e : std::filesystem::directory_iterator(pasta.Caminho())) {
        (void)e;
        ++arquivos;
    }
    // The one entry is the target; a temporary left behind would make it two.
    EXPECT_EQ(arquivos, 1);
}

// Parts are written in order, empty ones skipped, also past the count one
// gather write takes.
TEST(GravacaoAtomica, PartsAreWrittenOneAfterTheOther) {
    PastaTemporaria pasta;
    const std::string alvo = pasta.Arquivo("partes.txt");
    std::vector<std::string> textos;
    std::string esperado;
    // Every seventh part is empty, 358 in all. The other 2142 and the large one added below exceed
    // Linux's IOV_MAX of 1024, so at least three gather writes are needed.
    for (int i = 0; i < 2500; ++i) {
        textos.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + ";");
        esperado += textos.back();
    }
    textos.push_back(std::string(300000, 'x'));
    esperado += textos.back();
    // The views point into textos, which must not change from here until the write is done.
    const std::vector<std::string_view> partes(textos.begin(), textos.end());
    ASSERT_TRUE(gravacao::Grava(alvo, partes, 0600));
    EXPECT_EQ(Le(alvo), esperado);
    EXPECT_EQ(Modo(alvo), 0600u);
    // No parts at all is a valid write that leaves an empty file.
    ASSERT_TRUE(gravacao::Grava(alvo, std::span<const std::string_view>()));
    EXPECT_EQ(Le(alvo), "");
}

TEST(GravacaoAtomica, RefusesAFolderAsTarget) {
    PastaTemporaria pasta;
    EXPECT_FALSE(gravacao::Grava(pasta.Caminho(), "x"));
}

TEST(GravacaoAtomica, CopyTakesSourceContentAndBits) {
    PastaTemporaria pasta;
    std::string origem = pasta.Arquivo("o.dat"), destino = pasta.Arquivo("d.dat");
    std::string grande(200000, 'z');
    // The zero byte would cut short a copy that treated the content as text, and 200000 bytes take
    // at least four rounds of the 65536-byte buffer.
    grande[12345] = '\0';
    ASSERT_TRUE(gravacao::Grava(origem, grande, 0604));
    ASSERT_TRUE(gravacao::Grava(destino, "velho", 0600));
    ASSERT_TRUE(gravacao::Copia(origem, destino));
    EXPECT_EQ(Le(destino), grande);
    // Grava alone would keep the target's 0600; the fchmod inside Copia's writer is what gives
    // 0604.
    EXPECT_EQ(Modo(destino), 0604u);
    // The source is opened first, so a missing one fails before the target is touched.
    EXPECT_FALSE(gravacao::Copia(pasta.Arquivo("nao_existe"), destino));
    EXPECT_EQ(Le(destino), grande);
}

TEST(GravacaoAtomica, RemoveTemporariosDeletesOnlyLeftoversOfThatFile) {
    PastaTemporaria pasta;
    const std::string alvo = pasta.Arquivo("QH1.xml");
    const char* sobras[] = {"QH1.xml.a1B2c3", "QH1.xml.ZZZZZZ"};
    // Near misses: the file itself, suffixes of three and seven characters, one with characters
    // mkstemp does not use, and two names belonging to other files.
    const char* outros[] = {"QH1.xml",        "QH1.xml.abc",     "QH1.xml.abcdefg",
                            "QH1.xml.ab-cd_", "QH12.xml.a1B2c3", "XQH1.xml.a1B2c3"};
    for (const char* nome : sobras) std::ofstream(pasta.Arquivo(nome)) << "x";
    for (const char* nome : outros) std::ofstream(pasta.Arquivo(nome)) << "x";
    gravacao::RemoveTemporarios(alvo);
    for (const char* nome : sobras)
        EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo(nome))) << nome;
    for (const char* nome : outros)
        EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo(nome))) << nome;
}
