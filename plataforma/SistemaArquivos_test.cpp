/*
 * Runs the file operations against real entries on disk and compares their results, errno values,
 * permission bits and contents with what the system then shows. Tests that need files share a
 * fixture, rebuilt for each test, with a file, a folder, a link to each and a name left missing,
 * so a test may remove or rewrite entries freely. State is checked through std::filesystem, lstat
 * and plain streams as well as the functions under test. Output variables often start with junk,
 * so that a value left unwritten shows up.
 */
#include "plataforma/SistemaArquivos.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "test/support/PastaTemporaria.h"

namespace fs = std::filesystem;
using namespace sistemaarquivos;

namespace {

// Replaces any earlier content. The stream is a temporary that closes at the end of its statement,
// so the bytes are in the file before the mode changes. The chmod sets the exact bits whatever the
// umask is, which the permission tests depend on.
void Escreve(const std::string& caminho, const std::string& conteudo, mode_t modo = 0644) {
    std::ofstream(caminho, std::ios::binary) << conteudo;
    ::chmod(caminho.c_str(), modo);
}

// Gives an empty string for a file that cannot be opened, so a test about a missing file has to
// check existence separately.
std::string Le(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Uses lstat, so a link would show its own bits and not its target's. The mask drops the file type
// but keeps setuid, setgid and sticky, so an unexpected special bit fails the comparison too.
mode_t Modo(const std::string& caminho) {
    struct stat st {};
    ::lstat(caminho.c_str(), &st);
    return st.st_mode & 07777;
}

// Sets an environment variable for one test and puts back what was there.
class VariavelTemporaria {
public:
    // A null valor removes the variable, which is a different case from setting it to "". The old
    // value is copied into a string before setenv or unsetenv runs, because the pointer from
    // getenv may not survive the change.
    VariavelTemporaria(const char* nome, const char* valor) : nome_(nome) {
        if (const char* antes = std::getenv(nome)) anterior_ = antes;
        if (valor) {
            ::setenv(nome, valor, 1);
        } else {
            ::unsetenv(nome);
        }
    }
    // An empty anterior_ means the variable did not exist before, so it is removed again and not
    // left behind as an empty one.
    ~VariavelTemporaria() {
        if (anterior_) {
            ::setenv(nome_, anterior_->c_str(), 1);
        } else {
            ::unsetenv(nome_);
        }
    }
    // A copy would restore the variable a second time, possibly over a later change.
    VariavelTemporaria(const VariavelTemporaria&) = delete;
    VariavelTemporaria& operator=(const VariavelTemporaria&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* nome_;
    std::optional<std::string> anterior_;
};

// A folder holding one of each kind of entry the checks tell apart.
class SistemaArquivosTest : public ::testing::Test {
protected:
    // The five bytes of "dados" are what the size, append and maximum tests count on.
    void SetUp() override {
        Escreve(arquivo_, "dados");
        fs::create_directory(subpasta_);
        fs::create_symlink(arquivo_, ligacaoArquivo_);
        fs::create_directory_symlink(subpasta_, ligacaoPasta_);
    }

    // Must stay the first member: members are initialised in declaration order, and the paths
    // below are built by calling it.
    PastaTemporaria pasta_;
    const std::string arquivo_ = pasta_.Arquivo("arquivo.dat");
    const std::string subpasta_ = pasta_.Arquivo("sub");
    const std::string ligacaoArquivo_ = pasta_.Arquivo("liga-arquivo");
    const std::string ligacaoPasta_ = pasta_.Arquivo("liga-pasta");
    // SetUp creates nothing here; it stands for a missing entry.
    const std::string ausente_ = pasta_.Arquivo("ausente");
};

}  // namespace

TEST_F(SistemaArquivosTest, KindChecksFollowLinks) {
    struct Caso {
        std::string caminho;
        bool pasta;
        bool comum;
    };
    // A link gives the same answers as its target, and both a missing name and an empty path are
    // neither folder nor file.
    const Caso casos[] = {
        {arquivo_, false, true},      {subpasta_, true, false}, {ligacaoArquivo_, false, true},
        {ligacaoPasta_, true, false}, {ausente_, false, false}, {"", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(PastaExiste(c.caminho), c.pasta);
        EXPECT_EQ(ArquivoComum(c.caminho), c.comum);
    }
}

TEST_F(SistemaArquivosTest, SameFileThroughLinksOnly) {
    EXPECT_TRUE(MesmoArquivo(arquivo_, ligacaoArquivo_));
    EXPECT_TRUE(MesmoArquivo(arquivo_, pasta_.Caminho() + "/./arquivo.dat"));
    // Equal bytes in a second file do not make it the same file; identity counts, not content.
    Escreve(pasta_.Arquivo("outro.dat"), "dados");
    EXPECT_FALSE(MesmoArquivo(arquivo_, pasta_.Arquivo("outro.dat")));
    EXPECT_FALSE(MesmoArquivo(arquivo_, ausente_));
    // Even identical names give false when no file exists behind them.
    EXPECT_FALSE(MesmoArquivo(ausente_, ausente_));
}

TEST_F(SistemaArquivosTest, CreatesOneFolderAndReportsErrno) {
    const std::string nova = pasta_.Arquivo("nova");
    EXPECT_EQ(CriaPasta(nova, 0700), 0);
    EXPECT_TRUE(PastaExiste(nova));
    EXPECT_EQ(Modo(nova), 0700u);
    EXPECT_EQ(CriaPasta(nova, 0700), EEXIST);
    // A regular file holding the name gives the same errno as a folder, so EEXIST alone does not
    // tell the caller that a folder is there.
    EXPECT_EQ(CriaPasta(arquivo_, 0700), EEXIST);
    // Only the last component is created; a missing parent is an error here, unlike with
    // CriaPastas.
    EXPECT_EQ(CriaPasta(pasta_.Arquivo("falta/nova"), 0700), ENOENT);
}

TEST_F(SistemaArquivosTest, CreatesFolderWithParents) {
    const std::string funda = pasta_.Arquivo("a/b/c");
    EXPECT_TRUE(CriaPastas(funda, 0700));
    EXPECT_TRUE(PastaExiste(funda));
    // The intermediate folders receive modo as well, not just the last one.
    EXPECT_EQ(Modo(pasta_.Arquivo("a")), 0700u);
    EXPECT_TRUE(CriaPastas(funda, 0700));
    EXPECT_TRUE(CriaPastas(ligacaoPasta_, 0700));
    // A file in the way of a parent or of the folder itself.
    EXPECT_FALSE(CriaPastas(arquivo_ + "/x", 0700));
    // A taken name counts as success only when it leads to a folder, as the link to one just above
    // does.
    EXPECT_FALSE(CriaPastas(arquivo_, 0700));
    EXPECT_FALSE(CriaPastas("", 0700));
}

TEST_F(SistemaArquivosTest, PrivateFolderIsCreatedClosed) {
    const std::string privada = pasta_.Arquivo("privada");
    EXPECT_TRUE(CriaPastaPrivada(privada));
    EXPECT_EQ(Modo(privada), 0700u);
    // The second call finds the folder already there and accepts it by its type, owner and mode.
    EXPECT_TRUE(CriaPastaPrivada(privada));
}

TEST_F(SistemaArquivosTest, PrivateFolderRefusesOpenModeLinksAndFiles) {
    const std::string aberta = pasta_.Arquivo("aberta");
    // The mode is set by chmod afterwards, so the umask cannot hide the group bits; 0750 gives
    // others nothing, yet group access alone is enough for a refusal.
    fs::create_directory(aberta);
    ::chmod(aberta.c_str(), 0750);
    EXPECT_FALSE(CriaPastaPrivada(aberta));

    // A link to a private folder, as another user could plant in /tmp.
    const std::string alvo = pasta_.Arquivo("alvo");
    // The target passes by itself, so the refusal below can only come from the link.
    ASSERT_TRUE(CriaPastaPrivada(alvo));
    const std::string ligacao = pasta_.Arquivo("ligacao");
    fs::create_directory_symlink(alvo, ligacao);
    EXPECT_FALSE(CriaPastaPrivada(ligacao));

    EXPECT_FALSE(CriaPastaPrivada(arquivo_));
    EXPECT_FALSE(CriaPastaPrivada(pasta_.Arquivo("falta/privada")));
}

TEST_F(SistemaArquivosTest, PrivateFolderRefusesAnotherOwner) {
    // Changing a folder's owner needs privilege, so the test is skipped for an ordinary user.
    if (::getuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    const std::string alheia = pasta_.Arquivo("alheia");
    fs::create_directory(alheia);
    ::chmod(alheia.c_str(), 0700);
    // A gid of -1 leaves the group as it is. With mode 0700 already set, the owner is the only
    // thing left to refuse.
    ASSERT_EQ(::chown(alheia.c_str(), 12345, static_cast<gid_t>(-1)), 0);
    EXPECT_FALSE(CriaPastaPrivada(alheia));
}

TEST_F(SistemaArquivosTest, UniqueFolderAndFileAreNewAndPrivate) {
    const std::string p1 = CriaPastaUnica(pasta_.Arquivo("vbqh-"));
    const std::string p2 = CriaPastaUnica(pasta_.Arquivo("vbqh-"));
    ASSERT_FALSE(p1.empty());
    EXPECT_NE(p1, p2);
    EXPECT_EQ(p1.rfind(pasta_.Arquivo("vbqh-"), 0), 0u);
    // The name is exactly the given start plus six characters, with no separator added.
    EXPECT_EQ(p1.size(), pasta_.Arquivo("vbqh-").size() + 6);
    EXPECT_TRUE(PastaExiste(p1));
    EXPECT_EQ(Modo(p1), 0700u);

    const std::string a1 = CriaArquivoUnico(pasta_.Arquivo("ZV"), ".TMP");
    const std::string a2 = CriaArquivoUnico(pasta_.Arquivo("ZV"), ".TMP");
    ASSERT_FALSE(a1.empty());
    EXPECT_NE(a1, a2);
    EXPECT_EQ(a1.rfind(pasta_.Arquivo("ZV"), 0), 0u);
    EXPECT_EQ(a1.substr(a1.size() - 4), ".TMP");
    // Six random characters sit between the start and the four of ".TMP".
    EXPECT_EQ(a1.size(), pasta_.Arquivo("ZV").size() + 6 + 4);
    EXPECT_TRUE(ArquivoComum(a1));
    EXPECT_EQ(Modo(a1), 0600u);
    EXPECT_EQ(fs::file_size(a1), 0u);
}

TEST_F(SistemaArquivosTest, UniqueFolderAndFileFailInMissingFolder) {
    EXPECT_EQ(CriaPastaUnica(pasta_.Arquivo("falta/vbqh-")), "");
    EXPECT_EQ(CriaArquivoUnico(pasta_.Arquivo("falta/ZV"), ".TMP"), "");
}

// Each block ends the life of its variable before the next begins, so every case starts from the
// environment the test was run with.
TEST(SistemaArquivos, SystemTemporaryFolderComesFromTmpdir) {
    {
        VariavelTemporaria tmpdir("TMPDIR", "/var/outro");
        EXPECT_EQ(PastaTemporariaSistema(), "/var/outro");
    }
    {
        // An empty TMPDIR counts as not set.
        VariavelTemporaria tmpdir("TMPDIR", "");
        EXPECT_EQ(PastaTemporariaSistema(), "/tmp");
    }
    {
        VariavelTemporaria tmpdir("TMPDIR", nullptr);
        EXPECT_EQ(PastaTemporariaSistema(), "/tmp");
    }
}

TEST_F(SistemaArquivosTest, ListsNamesWithoutDots) {
    // The leftover entry shows that the list is replaced and not added to.
    std::vector<std::string> nomes{"lixo"};
    ASSERT_TRUE(ListaPasta(pasta_.Caminho(), &nomes));
    // The folder's own order is not fixed, so the names are sorted before comparing.
    std::sort(nomes.begin(), nomes.end());
    const std::vector<std::string> esperado{"arquivo.dat", "liga-arquivo", "liga-pasta", "sub"};
    EXPECT_EQ(nomes, esperado);

    ASSERT_TRUE(ListaPasta(subpasta_, &nomes));
    EXPECT_TRUE(nomes.empty());
}

TEST_F(SistemaArquivosTest, ListingFailsForMissingFolderOrFile) {
    std::vector<std::string> nomes{"lixo"};
    EXPECT_FALSE(ListaPasta(ausente_, &nomes));
    // A failed listing clears the old names too, so a caller never mistakes them for a result.
    EXPECT_TRUE(nomes.empty());
    EXPECT_FALSE(ListaPasta(arquivo_, &nomes));
}

TEST_F(SistemaArquivosTest, RemovesFileOrLinkNeverItsTarget) {
    EXPECT_EQ(RemoveArquivo(ligacaoArquivo_), 0);
    // symlink_status looks at the link itself; a check that follows links could not tell a removed
    // link from a dangling one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ligacaoArquivo_)));
    EXPECT_TRUE(ArquivoComum(arquivo_));
    EXPECT_EQ(RemoveArquivo(arquivo_), 0);
    EXPECT_FALSE(fs::exists(arquivo_));

    EXPECT_EQ(RemoveArquivo(arquivo_), ENOENT);
    // Linux answers EISDIR when unlink is given a folder, where POSIX names EPERM, so this
    // expectation is tied to the platform.
    EXPECT_EQ(RemoveArquivo(subpasta_), EISDIR);
    EXPECT_TRUE(PastaExiste(subpasta_));
}

TEST_F(SistemaArquivosTest, RemovesOnlyEmptyFolders) {
    Escreve(subpasta_ + "/dentro", "x");
    EXPECT_EQ(RemovePasta(subpasta_), ENOTEMPTY);
    EXPECT_EQ(RemovePasta(arquivo_), ENOTDIR);
    EXPECT_EQ(RemovePasta(ausente_), ENOENT);
    fs::remove(subpasta_ + "/dentro");
    EXPECT_EQ(RemovePasta(subpasta_), 0);
    EXPECT_FALSE(fs::exists(subpasta_));
}

TEST_F(SistemaArquivosTest, SizeOfRegularFilesOnly) {
    int64_t tamanho = -1;
    EXPECT_TRUE(TamanhoArquivo(arquivo_, &tamanho));
    EXPECT_EQ(tamanho, 5);
    EXPECT_TRUE(TamanhoArquivo(ligacaoArquivo_, &tamanho));
    EXPECT_EQ(tamanho, 5);
    EXPECT_FALSE(TamanhoArquivo(subpasta_, &tamanho));
    EXPECT_FALSE(TamanhoArquivo(ausente_, &tamanho));
    // The 5 left by the earlier calls is overwritten with 0 on failure.
    EXPECT_EQ(tamanho, 0);
}

TEST_F(SistemaArquivosTest, TruncatesOrLengthens) {
    EXPECT_TRUE(TruncaArquivo(arquivo_, 2));
    EXPECT_EQ(Le(arquivo_), "da");
    EXPECT_TRUE(TruncaArquivo(arquivo_, 4));
    // The explicit length keeps the two zero bytes; built from the literal alone, the string would
    // end at "da".
    EXPECT_EQ(Le(arquivo_), std::string("da\0\0", 4));
    EXPECT_FALSE(TruncaArquivo(ausente_, 0));
    EXPECT_FALSE(fs::exists(ausente_));
}

TEST_F(SistemaArquivosTest, ReadsWholeFileUpToMaximum) {
    const std::string grande = pasta_.Arquivo("grande");
    // Long enough that a small read buffer cannot take it in one go.
    const std::string conteudo(200000, 'g');
    Escreve(grande, conteudo);
    std::string lido;
    ASSERT_TRUE(LeArquivoInteiro(grande, &lido));
    EXPECT_EQ(lido, conteudo);

    ASSERT_TRUE(LeArquivoInteiro(arquivo_, &lido, 5));
    EXPECT_EQ(lido, "dados");
    // The maximum is inclusive: five bytes pass with 5 and fail with 4, and the refusal leaves an
    // empty string, not the first four bytes.
    EXPECT_FALSE(LeArquivoInteiro(arquivo_, &lido, 4));
    EXPECT_TRUE(lido.empty());
}

TEST_F(SistemaArquivosTest, ReadFailsForMissingFileOrFolder) {
    std::string lido = "lixo";
    EXPECT_FALSE(LeArquivoInteiro(ausente_, &lido));
    EXPECT_TRUE(lido.empty());
    // Linux lets a folder be opened for reading and fails only at the read, so this covers a
    // different failure from the missing file.
    EXPECT_FALSE(LeArquivoInteiro(subpasta_, &lido));
}

TEST_F(SistemaArquivosTest, AppendToExistingNeverCreates) {
    EXPECT_TRUE(AcrescentaExistente(arquivo_, "+mais"));
    EXPECT_EQ(Le(arquivo_), "dados+mais");
    EXPECT_FALSE(AcrescentaExistente(ausente_, "x"));
    EXPECT_FALSE(fs::exists(ausente_));
}

TEST_F(SistemaArquivosTest, AppendCreatesWithModeAndReportsLength) {
    const std::string novo = pasta_.Arquivo("novo.txt");
    int64_t tamanho = -1;
    ASSERT_TRUE(Acrescenta(novo, "abc", 0600, true, &tamanho));
    EXPECT_EQ(tamanho, 3);
    EXPECT_EQ(Modo(novo), 0600u);
    ASSERT_TRUE(Acrescenta(novo, "de", 0600, false));
    EXPECT_EQ(Le(novo), "abcde");
    // An existing file keeps its bits.
    ASSERT_TRUE(Acrescenta(arquivo_, "!", 0600, false, &tamanho));
    // Five bytes from SetUp plus one: the length reported is the whole file's, not the number of
    // bytes appended.
    EXPECT_EQ(tamanho, 6);
    EXPECT_EQ(Modo(arquivo_), 0644u);

    EXPECT_FALSE(Acrescenta(pasta_.Arquivo("falta/novo.txt"), "x", 0600, false));
    EXPECT_FALSE(Acrescenta(subpasta_, "x", 0600, false));
}

TEST_F(SistemaArquivosTest, SecretMustBePrivateRegularAndSmall) {
    const std::string segredo = pasta_.Arquivo("segredo");
    Escreve(segredo, "chave", 0600);
    const std::string aberto = pasta_.Arquivo("aberto");
    Escreve(aberto, "chave", 0640);
    const std::string grande = pasta_.Arquivo("grande");
    // One byte over the maximum of 16 passed below.
    Escreve(grande, std::string(17, 'k'), 0600);

    struct Caso {
        std::string caminho;
        FalhaSegredo falha;
        int erro;
    };
    const Caso casos[] = {
        {segredo, FalhaSegredo::nenhuma, 0},
        {ausente_, FalhaSegredo::naoEncontrado, ENOENT},
        {segredo + "/x", FalhaSegredo::naoAbre, ENOTDIR},
        {subpasta_, FalhaSegredo::naoComum, 0},
        {aberto, FalhaSegredo::acessivelOutros, 0},
        {grande, FalhaSegredo::tamanhoInvalido, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        // Starts filled, so the empty check on a refusal proves that the old bytes were dropped.
        std::vector<uint8_t> bytes{1, 2, 3};
        // The -1 shows that *erro is written on every outcome, with 0 where no system call failed.
        int erro = -1;
        EXPECT_EQ(LeSegredo(c.caminho, 16, &bytes, &erro), c.falha);
        EXPECT_EQ(erro, c.erro);
        if (c.falha == FalhaSegredo::nenhuma) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "chave");
        } else {
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST_F(SistemaArquivosTest, SecretThroughLinkIsCheckedOnTarget) {
    // The checks apply to the file the link reaches.
    const std::string segredo = pasta_.Arquivo("segredo");
    Escreve(segredo, "chave", 0640);
    const std::string ligacao = pasta_.Arquivo("ligacao");
    fs::create_symlink(segredo, ligacao);
    std::vector<uint8_t> bytes;
    int erro = 0;
    // Getting this answer and not naoComum shows that the link was followed and the target's 0640
    // was judged.
    EXPECT_EQ(LeSegredo(ligacao, 16, &bytes, &erro), FalhaSegredo::acessivelOutros);
}

TEST_F(SistemaArquivosTest, ExclusiveLockHoldsUntilReleased) {
    const std::string trava = pasta_.Arquivo("impressora.lock");
    const int fd = AbreTravaExclusiva(trava);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Modo(trava), 0600u);

    // Another open file description is refused while the lock is held.
    const int outro = ::open(trava.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(outro, 0);
    // A flock lock belongs to the open file description, so a second open conflicts even within
    // one process and no child is needed. LOCK_NB makes the refusal immediate; without it the test
    // would wait forever.
    EXPECT_NE(::flock(outro, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    LiberaTrava(fd);
    EXPECT_EQ(::flock(outro, LOCK_EX | LOCK_NB), 0);
    ::close(outro);
    // A caller may pass on the -1 of a failed AbreTravaExclusiva without checking it.
    LiberaTrava(-1);
}

TEST_F(SistemaArquivosTest, ExclusiveLockFailsInMissingFolder) {
    EXPECT_EQ(AbreTravaExclusiva(pasta_.Arquivo("falta/impressora.lock")), -1);
}
