/*
 * Exercises the settings store through real files: each test gets its own temporary folder, named
 * to the store by VB_REGISTRY, so the hives of one test do not reach the next. Most tests write
 * and read through the store itself. Others go round it, laying down or replacing a hive by hand,
 * or comparing the bytes it wrote, to pin the file format and the noticing of outside changes. The
 * last two depend on file times, because the store keeps a loaded hive only when its last change
 * is old enough.
 */
#include "plataforma/Registro.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "test/support/PastaTemporaria.h"

namespace {

// Binary mode keeps "\r\n" as it is, so line endings can be compared; a file that cannot be opened
// gives an empty string.
std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class RegistroTeste : public ::testing::Test {
protected:
    // Only the path is set here. The store makes the folder at its first write, so a test that
    // lays down a hive by hand must make it first.
    void SetUp() override {
        pasta_ = std::make_unique<PastaTemporaria>();
        loja_ = pasta_->Arquivo("registro");
        setenv("VB_REGISTRY", loja_.c_str(), 1);
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    std::unique_ptr<PastaTemporaria> pasta_;
    std::string loja_;
};

// configparser reads the hive the store wrote; "section|key|value" lines.
std::string PeloConfigParser(const PastaTemporaria& pasta, const std::string& ini) {
    // Strict mode makes a repeated section or key an error, and without interpolation a "%" stays
    // plain text.
    std::string script = pasta.Arquivo("le_ini.py");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before python runs it.
    std::ofstream(script) << "import configparser, sys\n"
                             "c = configparser.ConfigParser(interpolation=None, strict=True)\n"
                             "c.read(sys.argv[1], encoding='cp1252')\n"
                             "out = open(sys.argv[2], 'w', encoding='cp1252', newline='')\n"
                             "for s in c.sections():\n"
                             "    for k, v in c.items(s):\n"
                             "        out.write(s + '|' + k + '|' + v + '\\n')\n";
    std::string saida = pasta.Arquivo("saida.txt");
    std::string comando = "python3 '" + script + "' '" + ini + "' '" + saida + "'";
    // The marker cannot equal an expected listing, so a parser error fails the comparison instead
    // of passing as an empty hive.
    if (std::system(comando.c_str()) != 0) return "<configparser falhou>";
    return LeArquivo(saida);
}

}  // namespace

TEST_F(RegistroTeste, FolderComesFromEnvironment) { EXPECT_EQ(Registro::Pasta(), loja_); }

TEST_F(RegistroTeste, DefaultFolderIsUnderHome) {
    unsetenv("VB_REGISTRY");
    std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (casa.empty()) GTEST_SKIP() << "HOME not set";
    EXPECT_EQ(Registro::Pasta(), casa + "/.config/vbqh");
}

TEST_F(RegistroTeste, TextRoundTripsWithCaseInsensitiveNames) {
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                     "/opt/vbqh"));
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "software\\zv revevuvo\\re rur", "PATH"),
              "/opt/vbqh");
    // Doubled and trailing backslashes name the same key.
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\\\ZV Revevuvo\\RE RUR\\", "path"),
              "/opt/vbqh");
    // The user hive was not written, so the same key and name give nothing there.
    EXPECT_FALSE(Registro::LeTexto(Colmeia::Usuario, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path"));
    EXPECT_FALSE(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Outro"));
}

TEST_F(RegistroTeste, HandWrittenHiveIsRead) {
    mkdir(loja_.c_str(), 0700);
    // The header ends in a backslash, the value has outer blanks and the lines end in a bare "\n":
    // none of it is what the store would write.
    std::ofstream(loja_ + "/maquina.ini") << "; written by the set-up\n"
                                             "[SOFTWARE\\ZV Revevuvo\\]\n"
                                             "Mensagens = /opt/vbqh/dados \n";
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "mensagens"),
              "/opt/vbqh/dados");
    // The write must find the section by its normalised name and use the stored spelling;
    // otherwise a second section for the same key would appear.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Ajuda", "/a"));
    // The comment, the header and the blanks stay untouched, and the added line takes the file's
    // own "\n" ending.
    EXPECT_EQ(LeArquivo(loja_ + "/maquina.ini"),
              "; written by the set-up\n"
              "[SOFTWARE\\ZV Revevuvo\\]\n"
              "Mensagens = /opt/vbqh/dados \n"
              "Ajuda=/a\n");
}

TEST_F(RegistroTeste, ValuesKeepBlanksAndQuotes) {
    // Outer blanks and paired quotes are stored inside extra double quotes, so 'x' becomes "'x'"
    // in the file. The others go in bare, and the empty one must come back as an empty text, not
    // as no value.
    const char* valores[] = {"", " a ", "\"entre aspas\"", "'x'", "tab\t", "C:\\x\\", "a=b;c"};
    for (const char* v : valores) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Usuario, "K", "V", v)) << v;
        EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, "K", "V"), v);
    }
}

TEST_F(RegistroTeste, NumbersAreDecimalText) {
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, "A\\B", "N", 4294967295u));
    EXPECT_EQ(Registro::LeNumero(Colmeia::Maquina, "A\\B", "N"), 4294967295u);
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "A\\B", "N"), "4294967295");
    // All are storable as text but are not numbers. 4294967296 has ten digits, so it passes the
    // length check and is refused only for exceeding UINT32_MAX.
    const char* ruins[] = {"abc", "", "-1", "4294967296", "12x"};
    for (const char* r : ruins) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "A\\B", "N", r));
        EXPECT_FALSE(Registro::LeNumero(Colmeia::Maquina, "A\\B", "N")) << r;
    }
}

TEST_F(RegistroTeste, DeleteAndListings) {
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens", "/m");
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Ajuda", "/a");
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", "/p");
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\001", "QH", "/e");
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\002", "QH", "/f");
    EXPECT_EQ(Registro::ListaValores(Colmeia::Maquina, "software\\zv revevuvo"),
              (std::vector<std::string>{"Mensagens", "Ajuda"}));
    // Empresas has no section of its own: it comes from the paths of 001 and 002 and is listed
    // once.
    EXPECT_EQ(Registro::ListaSubchaves(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo"),
              (std::vector<std::string>{"RE RUR", "Empresas"}));
    // The four sections share this child, and the comparison ignores the case of "Software".
    EXPECT_EQ(Registro::ListaSubchaves(Colmeia::Maquina, "SOFTWARE"),
              (std::vector<std::string>{"ZV Revevuvo"}));
    EXPECT_EQ(Registro::ListaSubchaves(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas"),
              (std::vector<std::string>{"001", "002"}));
    EXPECT_TRUE(Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "ajuda"));
    EXPECT_FALSE(Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "ajuda"));
    // There is no user hive file, so the deletion stops before any rewriting and creates none.
    EXPECT_FALSE(Registro::ApagaValor(Colmeia::Usuario, "SOFTWARE\\ZV Revevuvo", "ajuda"));
    EXPECT_EQ(Registro::ListaValores(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo"),
              (std::vector<std::string>{"Mensagens"}));
}

TEST_F(RegistroTeste, KeyExistsWithValuesOrSubkeys) {
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\001", "QH", "/e");
    EXPECT_TRUE(Registro::ExisteChave(Colmeia::Maquina, "SOFTWARE\\zv revevuvo\\Empresas\\001"));
    // A key counts as existing when it is the leading part of a longer section path, here that of
    // 001.
    EXPECT_TRUE(Registro::ExisteChave(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas"));
    EXPECT_FALSE(Registro::ExisteChave(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\002"));
    EXPECT_FALSE(Registro::ExisteChave(Colmeia::Usuario, "Software"));
    EXPECT_FALSE(Registro::ExisteChave(Colmeia::Maquina, ""));
}

TEST_F(RegistroTeste, OnlyThisMachineIsAnswered) {
    EXPECT_TRUE(Registro::EhEstaMaquina(""));
    EXPECT_TRUE(Registro::EhEstaMaquina("LOCALHOST"));
    EXPECT_FALSE(Registro::EhEstaMaquina("outra-maquina-que-nao-existe"));
}

TEST_F(RegistroTeste, RefusesNamesAndValuesThatBreakTheFile) {
    // A line break would start a new line in the file, "=" would end the name early and "]" would
    // close the header early. A lone backslash normalises to an empty section name.
    EXPECT_FALSE(Registro::GravaTexto(Colmeia::Maquina, "K", "N", "a\nb"));
    EXPECT_FALSE(Registro::GravaTexto(Colmeia::Maquina, "K", "N=x", "a"));
    EXPECT_FALSE(Registro::GravaTexto(Colmeia::Maquina, "K]", "N", "a"));
    EXPECT_FALSE(Registro::GravaTexto(Colmeia::Maquina, "\\", "N", "a"));
}

TEST_F(RegistroTeste, HivesAreSeparateFilesInAPrivateFolder) {
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "K", "N", "m"));
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Usuario, "K", "N", "u"));
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "K", "N"), "m");
    EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, "K", "N"), "u");
    struct stat st {};
    ASSERT_EQ(stat(loja_.c_str(), &st), 0);
    // The mode is set explicitly after the folder is created, so it does not depend on the umask.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(LeArquivo(loja_ + "/usuario.ini"), "[K]\r\nN=u\r\n");
}

TEST_F(RegistroTeste, HiveIsReadByConfigParser) {
    // A missing python3 fails the test rather than skipping it, so the check cannot drop out
    // unnoticed.
    if (std::system("python3 -c 'import configparser' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", "/opt/vbqh");
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens", "/opt/vbqh/dados");
    Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Versao", 7);
    // The different case must replace the first value in place; a second section or key would be
    // listed separately.
    Registro::GravaTexto(Colmeia::Maquina, "software\\zv revevuvo\\re rur", "path", "/srv/vbqh");
    // configparser lowers the case of key names but not of section names, hence "path" beside
    // "SOFTWARE".
    EXPECT_EQ(PeloConfigParser(*pasta_, loja_ + "/maquina.ini"),
              "SOFTWARE\\ZV Revevuvo\\RE RUR|path|/srv/vbqh\n"
              "SOFTWARE\\ZV Revevuvo|mensagens|/opt/vbqh/dados\n"
              "SOFTWARE\\ZV Revevuvo|versao|7\n");
}

// A hive read once is kept; a change by another writer, in place with the
// same size or by a file renamed over it, is still seen at the next read.
TEST_F(RegistroTeste, ReadAfterAnOutsideChangeSeesTheNewValue) {
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor", "azul"));
    const std::string hive = loja_ + "/maquina.ini";
    // Old enough that the first read keeps it.
    const timespec antigo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, hive.c_str(), antigo, 0), 0);
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "azul");
    // With the file unchanged and its time stamp old, this read can be answered from the cache.
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "azul");

    {
        // Opening for both input and output does not truncate. "roxo" is as long as "azul", so
        // inode and size stay the same and only the modification time tells the change.
        std::ofstream f(hive, std::ios::binary | std::ios::in | std::ios::out);
        f << "[SOFTWARE\\A]\r\nCor=roxo\r\n";
    }
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "roxo");

    // Ageing the file again lets the next read keep it, under the very time stamp the replacement
    // will carry.
    ASSERT_EQ(utimensat(AT_FDCWD, hive.c_str(), antigo, 0), 0);
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "roxo");
    std::ofstream(hive + ".novo", std::ios::binary) << "[SOFTWARE\\A]\r\nCor=rosa\r\n";
    ASSERT_EQ(utimensat(AT_FDCWD, (hive + ".novo").c_str(), antigo, 0), 0);
    // Size and time stamp match the kept hive, and both files existed at once, so only the inode
    // tells them apart.
    ASSERT_EQ(std::rename((hive + ".novo").c_str(), hive.c_str()), 0);
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "rosa");
    std::remove(hive.c_str());
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), std::nullopt);
}

// Under a LeituraUnica the hive is looked at once: an outside change shows
// only after the scope, while the thread's own write shows at once.
TEST_F(RegistroTeste, OneReadScopeKeepsTheHiveItFirstRead) {
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor", "azul"));
    const std::string hive = loja_ + "/maquina.ini";
    const timespec antigo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, hive.c_str(), antigo, 0), 0);
    // Replaces the hive as another program would. ASSERT_EQ in a lambda leaves only the lambda, so
    // the test itself goes on after a failure.
    auto fora = [&hive](const char* cor) {
        std::ofstream(hive + ".novo", std::ios::binary) << "[SOFTWARE\\A]\r\nCor=" << cor << "\r\n";
        ASSERT_EQ(std::rename((hive + ".novo").c_str(), hive.c_str()), 0);
    };
    {
        const Registro::LeituraUnica leitura;
        EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "azul");
        fora("roxo");
        {
            // The inner scope's end only lowers the depth; the held hive is released when the
            // outermost scope ends.
            const Registro::LeituraUnica aninhada;
            EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "azul");
        }
        EXPECT_TRUE(Registro::ExisteChave(Colmeia::Maquina, "SOFTWARE\\A"));
        EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "azul");
        // The write works on the file as it now stands, with "roxo", and drops the held hive. The
        // next read therefore loads both the outside change and the new value.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\A", "Forma", "redonda"));
        EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "roxo");
        EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Forma"), "redonda");
        fora("rosa");
        // That reload is held in turn, so this later outside change stays hidden until the scope
        // ends.
        EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "roxo");
    }
    EXPECT_EQ(Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\A", "Cor"), "rosa");
}
