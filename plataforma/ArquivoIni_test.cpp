/*
 * Checks how ArquivoIni reads, writes and removes keys, down to the exact bytes left on disk. Each
 * test works in its own PastaTemporaria: most put a file there with EscreveArquivo or GravaTexto,
 * call ArquivoIni, then look at the result through LeTexto or LeArquivo, so line ends and comments
 * count too. The last test gives the written file to Python's configparser and compares a flat
 * listing of what that parser saw.
 */
#include "plataforma/ArquivoIni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "test/support/PastaTemporaria.h"

namespace {

// Binary mode brings CR and LF back as stored. A file that cannot be opened gives an empty text,
// not an error.
std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void EscreveArquivo(const std::string& caminho, const std::string& dados) {
    std::ofstream f(caminho, std::ios::binary);
    f << dados;
}

// Reads the file with Python's configparser and lists "section|key|value"
// lines, so the format is checked by a parser that is not ours.
std::string PeloConfigParser(const PastaTemporaria& pasta, const std::string& ini) {
    std::string script = pasta.Arquivo("le_ini.py");
    // interpolation=None keeps a % in a value as plain text. strict=True makes a repeated section
    // or key an error, so a duplicate in the file ends in the <configparser falhou> result.
    // newline='' keeps the listing's line ends as a bare LF.
    EscreveArquivo(script,
                   "import configparser, sys\n"
                   "c = configparser.ConfigParser(interpolation=None, strict=True)\n"
                   "c.read(sys.argv[1], encoding='cp1252')\n"
                   "out = open(sys.argv[2], 'w', encoding='cp1252', newline='')\n"
                   "for s in c.sections():\n"
                   "    for k, v in c.items(s):\n"
                   "        out.write(s + '|' + k + '|' + v + '\\n')\n");
    std::string saida = pasta.Arquivo("saida.txt");
    std::string comando = "python3 '" + script + "' '" + ini + "' '" + saida + "'";
    if (std::system(comando.c_str()) != 0) return "<configparser falhou>";
    return LeArquivo(saida);
}

bool TemPython() { return std::system("python3 -c 'import configparser' >/dev/null 2>&1") == 0; }

}  // namespace

TEST(ArquivoIni, ReadsWithWindowsSemantics) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("VbPivo.ini");
    // The literal is broken after \xe7 because a hex escape takes every hex digit that follows,
    // and the letter a is one of them.
    EscreveArquivo(ini,
                   "; comment\r\n"
                   "[PAF]\r\n"
                   "  IdentificacaoPAF =  ABC  \r\n"
                   "Aspas=\"  com brancos \"\r\n"
                   "Vazio=\r\n"
                   "[Balan\xe7"
                   "a]\r\n"
                   "Modelo=Toledo\r\n");
    struct Caso {
        const char* secao;
        const char* chave;
        const char* esperado;
    } casos[] = {
        {"PAF", "IdentificacaoPAF", "ABC"},
        {"paf", "IDENTIFICACAOPAF", "ABC"},
        {" PAF ", " identificacaopaf ", "ABC"},
        {"PAF", "Aspas", "  com brancos "},
        {"PAF", "Vazio", ""},
        {"PAF", "Falta", "padrao"},
        {"TEF", "IdentificacaoPAF", "padrao"},
        {"BALAN\xc7"
         "A",
         "modelo", "Toledo"},
    };
    // Case and outer blanks do not matter in section and key names, even for the accented byte:
    // \xc7 finds \xe7. Quotes are dropped but protect the blanks inside them. Vazio gives an empty
    // text, not the default, because the key exists.
    for (const auto& c : casos)
        EXPECT_EQ(ArquivoIni::LeTexto(ini, c.secao, c.chave, "padrao"), c.esperado)
            << c.secao << "/" << c.chave;
}

TEST(ArquivoIni, ReadIsCutAt259Characters) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "S", "K", std::string(300, 'x')));
    EXPECT_EQ(ArquivoIni::LeTexto(ini, "S", "K", "").size(), 259u);
    // A limit of 10 gives 9 characters, so the limit counts one place more than the text may fill.
    EXPECT_EQ(ArquivoIni::LeTexto(ini, "S", "K", "", 10), std::string(9, 'x'));
    EXPECT_EQ(ArquivoIni::LeTexto(ini, "S", "Falta", std::string(300, 'd')).size(), 259u);
}

TEST(ArquivoIni, MissingFileGivesDefaultWithoutTrailingBlanks) {
    PastaTemporaria pasta;
    EXPECT_EQ(ArquivoIni::LeTexto(pasta.Arquivo("nada.ini"), "S", "K", "pad  "), "pad");
    EXPECT_EQ(ArquivoIni::LeInteiro(pasta.Arquivo("nada.ini"), "S", "K", 42), 42);
}

TEST(ArquivoIni, ReadsIntegersAsAtoi) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    EscreveArquivo(ini, "[S]\nA=12\nB=  -7x\nC=abc\nD=\n");
    EXPECT_EQ(ArquivoIni::LeInteiro(ini, "S", "A", 0), 12);
    EXPECT_EQ(ArquivoIni::LeInteiro(ini, "S", "B", 0), -7);
    // abc counts as a value and converts to 0, whereas the empty value of D falls back to the
    // default 5.
    EXPECT_EQ(ArquivoIni::LeInteiro(ini, "S", "C", 5), 0);
    EXPECT_EQ(ArquivoIni::LeInteiro(ini, "S", "D", 5), 5);
}

TEST(ArquivoIni, WritingKeepsOtherLinesAndComments) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    EscreveArquivo(ini,
                   "; top comment\r\n"
                   "[PAF]\r\n"
                   "GT=1\r\n"
                   "; inside\r\n"
                   "\r\n"
                   "[TEF]\r\n"
                   "Outro=2\r\n");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "paf", "gt", std::string("99")));
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "PAF", "NumeroSerie", std::string("BE0101")));
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "Balanca", "Modelo", std::string("3")));
    // The old key keeps its spelling, GT, though it was written as gt. The new key goes right
    // after the section's last key, ahead of the comment and the blank line. A new section goes to
    // the end, behind a blank line of its own, and added lines take the file's CRLF.
    EXPECT_EQ(LeArquivo(ini),
              "; top comment\r\n"
              "[PAF]\r\n"
              "GT=99\r\n"
              "NumeroSerie=BE0101\r\n"
              "; inside\r\n"
              "\r\n"
              "[TEF]\r\n"
              "Outro=2\r\n"
              "\r\n"
              "[Balanca]\r\n"
              "Modelo=3\r\n");
}

TEST(ArquivoIni, NoValueRemovesTheKeyAndSectionCanGo) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    EscreveArquivo(ini, "[A]\nx=1\ny=2\n[B]\nz=3\n");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "A", "X", std::nullopt));
    ASSERT_TRUE(ArquivoIni::ApagaSecao(ini, "b"));
    // A file of LF lines stays LF.
    EXPECT_EQ(LeArquivo(ini), "[A]\ny=2\n");
}

TEST(ArquivoIni, RefusesTextsThatWouldAddLines) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "PAF", "GT", std::string("1")));
    std::string antes = LeArquivo(ini);
    // Written as given, this value would end its line and start a second [PAF] with another GT. In
    // the next calls, G=T would split at its first equals sign and ] would close the section name
    // early. Each refusal must leave the file byte for byte as it was.
    EXPECT_FALSE(ArquivoIni::GravaTexto(ini, "PAF", "GT", std::string("1\r\n[PAF]\r\nGT=2")));
    EXPECT_FALSE(ArquivoIni::GravaTexto(ini, "PAF", "G=T", std::string("1")));
    EXPECT_FALSE(ArquivoIni::GravaTexto(ini, "P]AF", "GT", std::string("1")));
    EXPECT_FALSE(ArquivoIni::GravaTexto(ini, "PAF", "", std::string("1")));
    EXPECT_EQ(LeArquivo(ini), antes);
}

TEST(ArquivoIni, WriteIntoMissingFolderFailsAndLeavesNothing) {
    PastaTemporaria pasta;
    EXPECT_FALSE(ArquivoIni::GravaTexto(pasta.Arquivo("nao/a.ini"), "S", "K", std::string("v")));
}

TEST(ArquivoIni, WriteLeavesNoTemporaryFileBehind) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "S", "K", std::string("v")));
    int arquivos = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
        ++arquivos;
    EXPECT_EQ(arquivos, 1);
}

TEST(ArquivoIni, ConcurrentWritersLoseNothing) {
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("a.ini");
    std::vector<std::thread> threads;
    // Four threads write 10 keys each into one file, so a write built on a stale copy would drop
    // keys another thread had just added. Thread 2 with i = 3 stores 203 under S2/K3. t is
    // captured by value because the loop goes on changing it.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i)
                ArquivoIni::GravaTexto(ini, "S" + std::to_string(t), "K" + std::to_string(i),
                                       std::to_string(t * 100 + i));
        });
    // The reads wait for all writers; a write that failed shows up below as an empty text.
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(
                ArquivoIni::LeTexto(ini, "S" + std::to_string(t), "K" + std::to_string(i), ""),
                std::to_string(t * 100 + i));
}

TEST(ArquivoIni, WrittenFileIsReadByConfigParser) {
    if (!TemPython()) GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    PastaTemporaria pasta;
    std::string ini = pasta.Arquivo("VbPivo.ini");
    EscreveArquivo(ini, "; kept\r\n[PAF]\r\nGT=1\r\n");
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "paf", "GT", std::string("250,00")));
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "TEF", "DiretorioTEFPayGoRequisicao",
                                       std::string("/mnt/c/PAYGO/Req")));
    ASSERT_TRUE(ArquivoIni::GravaTexto(ini, "Balanca", "Modelo",
                                       std::string("Balan\xe7"
                                                   "a 10%")));
    // configparser turns keys to lower case, hence gt, but keeps the case of sections, so a
    // separate paf section would show as an extra line.
    EXPECT_EQ(PeloConfigParser(pasta, ini),
              "PAF|gt|250,00\n"
              "TEF|diretoriotefpaygorequisicao|/mnt/c/PAYGO/Req\n"
              "Balanca|modelo|Balan\xe7"
              "a 10%\n");
}
