/*
 * Exercises ArquivoPosix against real files in a temporary folder, one folder per test. The first
 * tests open the same file through two objects, or two processes, and check which opener is
 * refused and when the refusal ends. The others follow a single object through reading, writing,
 * cutting, moving and reopening, and check the cause numbers of the failures. Since the share
 * belongs to the open file, the order of opening and closing matters in nearly every test: an
 * object still open decides what the next open returns.
 */
#include "plataforma/ArquivoPosix.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/ErroArquivo.h"
#include "test/support/PastaTemporaria.h"

namespace {

using A = ArquivoPosix;
// The open modes the tests combine, each an access mode joined to a share mode. kSoEscritor is
// 0x0002 | 0x0020 = 0x0022, a writer that lets others only read.
constexpr uint32_t kSoEscritor = A::modeReadWrite | A::shareDenyWrite;
constexpr uint32_t kExclusivo = A::modeReadWrite | A::shareExclusive;
constexpr uint32_t kEscritorPartilhado = A::modeReadWrite | A::shareDenyNone;
// modeRead is 0, so this value is just the share bit 0x0040; kLeitorQueNega differs from it only
// in the share it asks for.
constexpr uint32_t kLeitor = A::modeRead | A::shareDenyNone;
constexpr uint32_t kLeitorQueNega = A::modeRead | A::shareDenyWrite;

// Puts the bytes in place without ArquivoPosix, so no share lock is involved. The stream is a
// temporary that is destroyed at the end of the statement, so the data is flushed and the file
// closed before the function returns.
void Escreve(const std::string& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << bytes;
}

// One pair of openers: the flags of the first, those of the second, and the cause the second must
// get, where 0 means both may be open together. nome becomes part of the test's name, so it must
// be unique and hold only letters and digits.
struct CasoPartilha {
    const char* nome;
    uint32_t primeiro;
    uint32_t segundo;
    int causa;
};

class Partilha : public ::testing::TestWithParam<CasoPartilha> {};

// The second open is tried twice: while the first object is open, and again after both are closed.
// The last try must give 0 in every case, which shows that a refusal came from the first opener's
// share and not from the flags or the file.
TEST_P(Partilha, SecondOpenerIsRefusedOnlyWhenWritersClash) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    Escreve(caminho, "dados");
    A primeiro;
    ASSERT_EQ(primeiro.Abre(caminho, GetParam().primeiro), 0);
    A segundo;
    EXPECT_EQ(segundo.Abre(caminho, GetParam().segundo), GetParam().causa);
    primeiro.Fecha();
    segundo.Fecha();
    EXPECT_EQ(segundo.Abre(caminho, GetParam().segundo), 0);
}

// Clashing pairs appear in both orders where the order could matter, since either the newcomer or
// the holder may be the one that denies. For example, a reader that denies write is refused after
// a writer, and a writer is refused after such a reader.
INSTANTIATE_TEST_SUITE_P(
    ArquivoPosix, Partilha,
    ::testing::Values(
        CasoPartilha{"DoisEscritores", kSoEscritor, kSoEscritor, CausaArquivo::sharingViolation},
        CasoPartilha{"ExclusivoEscritor", kExclusivo, kSoEscritor, CausaArquivo::sharingViolation},
        CasoPartilha{"EscritorPartilhadoDepois", kSoEscritor, kEscritorPartilhado,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"EscritorPartilhadoAntes", kEscritorPartilhado, kSoEscritor,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"EscritoresPartilhados", kEscritorPartilhado, kEscritorPartilhado, 0},
        CasoPartilha{"LeitorDepois", kSoEscritor, kLeitor, 0},
        CasoPartilha{"LeitorAntes", kLeitor, kSoEscritor, 0},
        CasoPartilha{"LeitorExclusivo", kExclusivo, kLeitor, 0},
        CasoPartilha{"LeitorQueNegaDepois", kSoEscritor, kLeitorQueNega,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"LeitorQueNegaDepoisPartilhado", kEscritorPartilhado, kLeitorQueNega,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"EscritorDepoisLeitorQueNega", kLeitorQueNega, kEscritorPartilhado,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"SoEscritorDepoisLeitorQueNega", kLeitorQueNega, kSoEscritor,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"ExclusivoDepoisLeitorQueNega", kLeitorQueNega, kExclusivo,
                     CausaArquivo::sharingViolation},
        CasoPartilha{"DoisLeitoresQueNegam", kLeitorQueNega, kLeitorQueNega, 0},
        CasoPartilha{"LeitorDepoisLeitorQueNega", kLeitorQueNega, kLeitor, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// Two pipes keep the processes in step: the child reports on pronto once it has tried to open the
// file, then waits on fim while the parent tests its own opens.
TEST(ArquivoPosix, WriterInAnotherProcessRefusesWritersUntilItEnds) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    Escreve(caminho, "dados");
    int pronto[2];
    int fim[2];
    ASSERT_EQ(pipe(pronto), 0);
    ASSERT_EQ(pipe(fim), 0);
    // The fork comes before either process opens the file. A descriptor inherited through fork
    // shares its open file description, and with it the locks, so a file opened earlier would not
    // show two separate openers.
    pid_t pid = fork();
    if (pid == 0) {
        A arq;
        char c = arq.Abre(caminho, kSoEscritor) == 0 ? 'k' : 'e';
        // The child blocks in this read with the file still open, so its share lasts until the
        // parent writes to fim.
        if (write(pronto[1], &c, 1) != 1 || read(fim[0], &c, 1) != 1) _exit(2);
        // _exit skips the destructors of objects copied from the parent, such as pasta. The kernel
        // closes the child's descriptor, and that frees the share.
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(pronto[0], &c, 1), 1);
    ASSERT_EQ(c, 'k');
    A escritor;
    EXPECT_EQ(escritor.Abre(caminho, kSoEscritor), CausaArquivo::sharingViolation);
    A leitor;
    EXPECT_EQ(leitor.Abre(caminho, kLeitor), 0);
    ASSERT_EQ(write(fim[1], &c, 1), 1);
    int estado = 0;
    // Waiting for the child's end is what makes the next open certain to succeed; the byte sent on
    // fim only tells the child to go on.
    waitpid(pid, &estado, 0);
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_EQ(escritor.Abre(caminho, kSoEscritor), 0);
    for (int fd : {pronto[0], pronto[1], fim[0], fim[1]}) close(fd);
}

// The refused create must leave the 5 bytes of "dados" alone. The same flags cut the file to 0
// once dono has closed, and adding modeNoTruncate keeps the 5 bytes.
TEST(ArquivoPosix, CreateCutsOnlyOnceTheShareIsHeld) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    Escreve(caminho, "dados");
    A dono;
    ASSERT_EQ(dono.Abre(caminho, kSoEscritor), 0);
    A outro;
    EXPECT_EQ(outro.Abre(caminho, A::modeCreate | kSoEscritor), CausaArquivo::sharingViolation);
    EXPECT_EQ(std::filesystem::file_size(caminho), 5u);
    dono.Fecha();
    ASSERT_EQ(outro.Abre(caminho, A::modeCreate | kSoEscritor), 0);
    EXPECT_EQ(std::filesystem::file_size(caminho), 0u);
    outro.Fecha();
    Escreve(caminho, "dados");
    ASSERT_EQ(outro.Abre(caminho, A::modeCreate | A::modeNoTruncate | kSoEscritor), 0);
    EXPECT_EQ(std::filesystem::file_size(caminho), 5u);
}

TEST(ArquivoPosix, ReadWriteSizeAndTruncate) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    A arq;
    ASSERT_EQ(arq.Abre(caminho, A::modeCreate | kSoEscritor), 0);
    // Writing 3 bytes at offset 4 of an empty file gives length 4 + 3 = 7, and bytes 0 to 3 read
    // back as zero.
    ASSERT_EQ(arq.Grava(4, "abc", 3), 0);
    int64_t tamanho = 0;
    ASSERT_EQ(arq.Tamanho(&tamanho), 0);
    EXPECT_EQ(tamanho, 7);
    char buffer[16] = {};
    size_t lidos = 0;
    // From offset 2 only 5 of the 16 bytes asked for exist: two zeros of the gap, then "abc". The
    // expected string is built with its length because it begins with NUL characters.
    ASSERT_EQ(arq.Le(2, buffer, sizeof buffer, &lidos), 0);
    EXPECT_EQ(lidos, 5u);
    EXPECT_EQ(std::string(buffer, lidos), std::string("\0\0abc", 5));
    // A read that starts past the end succeeds with a count of 0; only the negative offset below
    // is an error.
    ASSERT_EQ(arq.Le(100, buffer, sizeof buffer, &lidos), 0);
    EXPECT_EQ(lidos, 0u);
    EXPECT_EQ(arq.Le(-1, buffer, 1, &lidos), CausaArquivo::badSeek);
    ASSERT_EQ(arq.Trunca(2), 0);
    ASSERT_EQ(arq.Tamanho(&tamanho), 0);
    EXPECT_EQ(tamanho, 2);
    EXPECT_EQ(arq.Sincroniza(), 0);
    EXPECT_EQ(arq.Fecha(), 0);
    EXPECT_EQ(arq.Fecha(), 0);
    EXPECT_EQ(arq.Tamanho(&tamanho), CausaArquivo::invalidFile);
}

// The length is kept while no one else can write; a writer that came in
// while the share was let go must be seen once it is taken back.
TEST(ArquivoPosix, LengthSeesAnotherWriterOnceTheShareIsTakenBack) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    A dono;
    ASSERT_EQ(dono.Abre(caminho, A::modeCreate | kSoEscritor), 0);
    ASSERT_EQ(dono.Grava(0, "abc", 3), 0);
    int64_t tamanho = 0;
    ASSERT_EQ(dono.Tamanho(&tamanho), 0);
    EXPECT_EQ(tamanho, 3);
    // dono stays open with a length of 3 already asked for, so a length kept across the release
    // would show up below as 3 instead of 7.
    dono.SoltaPartilha();
    {
        // The inner block closes outro before the share is taken back; with outro still open,
        // RetomaPartilha would be refused.
        A outro;
        ASSERT_EQ(outro.Abre(caminho, kSoEscritor), 0);
        ASSERT_EQ(outro.Grava(3, "defg", 4), 0);
    }
    ASSERT_EQ(dono.RetomaPartilha(), 0);
    ASSERT_EQ(dono.Tamanho(&tamanho), 0);
    EXPECT_EQ(tamanho, 7);
    // Writing one byte at offset 7 must carry the length to 8, so the holder's own writes count as
    // well as the other writer's.
    ASSERT_EQ(dono.Grava(tamanho, "h", 1), 0);
    ASSERT_EQ(dono.Tamanho(&tamanho), 0);
    EXPECT_EQ(tamanho, 8);
}

// Access is judged by the flags of the open, not by the file's permissions: the same writable file
// refuses writes and cuts through a reader, and reads through an object opened with modeWrite.
TEST(ArquivoPosix, AccessFollowsTheOpenFlags) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    Escreve(caminho, "dados");
    A leitor;
    ASSERT_EQ(leitor.Abre(caminho, kLeitor), 0);
    EXPECT_EQ(leitor.Grava(0, "x", 1), CausaArquivo::accessDenied);
    EXPECT_EQ(leitor.Trunca(0), CausaArquivo::accessDenied);
    A soEscrita;
    ASSERT_EQ(soEscrita.Abre(caminho, A::modeWrite | A::shareDenyWrite), 0);
    char c;
    size_t lidos;
    EXPECT_EQ(soEscrita.Le(0, &c, 1, &lidos), CausaArquivo::accessDenied);
    EXPECT_EQ(soEscrita.Grava(0, "D", 1), 0);
}

TEST(ArquivoPosix, OpenFailuresGiveTheirCauses) {
    PastaTemporaria pasta;
    std::string somenteLeitura = pasta.Arquivo("RO.DAT");
    Escreve(somenteLeitura, "x");
    ASSERT_EQ(chmod(somenteLeitura.c_str(), 0444), 0);
    std::filesystem::create_directory(pasta.Arquivo("PASTA"));
    // A missing file in an existing folder and a missing folder give different causes, even with
    // modeCreate. The 0444 file refuses only the writer, and the same file opens for reading.
    const struct {
        std::string caminho;
        uint32_t flags;
        int causa;
    } casos[] = {
        {pasta.Arquivo("FALTA.DAT"), kLeitor, CausaArquivo::fileNotFound},
        {pasta.Arquivo("NADA/A.DAT"), A::modeCreate | kSoEscritor, CausaArquivo::badPath},
        {somenteLeitura, kSoEscritor, CausaArquivo::accessDenied},
        {somenteLeitura, kLeitor, CausaArquivo::none},
        {pasta.Arquivo("PASTA"), kLeitor, CausaArquivo::accessDenied},
        {"", kLeitor, CausaArquivo::badPath},
    };
    for (const auto& c : casos) {
        // A new object for each case, so no state of an earlier open reaches the next one.
        A arq;
        EXPECT_EQ(arq.Abre(c.caminho, c.flags), c.causa) << c.caminho;
        EXPECT_EQ(arq.Aberto(), c.causa == CausaArquivo::none);
    }
    EXPECT_TRUE(A::SomenteLeitura(somenteLeitura));
    EXPECT_FALSE(A::SomenteLeitura(pasta.Arquivo("FALTA.DAT")));
}

// The share must travel with the descriptor: after the move outro is still refused, and closing
// destino alone is enough to let it in.
TEST(ArquivoPosix, MovedFileKeepsItsShare) {
    PastaTemporaria pasta;
    std::string caminho = pasta.Arquivo("A.DAT");
    A origem;
    ASSERT_EQ(origem.Abre(caminho, A::modeCreate | kSoEscritor), 0);
    A destino = std::move(origem);
    EXPECT_FALSE(origem.Aberto());
    A outro;
    EXPECT_EQ(outro.Abre(caminho, kSoEscritor), CausaArquivo::sharingViolation);
    destino.Fecha();
    EXPECT_EQ(outro.Abre(caminho, kSoEscritor), 0);
}

// The answer is the open file's: the same object reopened on another file
// system asks again.
TEST(ArquivoPosix, MemoryFileSystemIsTheOpenFilesOwn) {
    struct statfs s {};
    // The cast lets the signed or unsigned f_type of different architectures be compared with the
    // magic number.
    if (statfs("/dev/shm", &s) != 0 || static_cast<unsigned long>(s.f_type) != TMPFS_MAGIC) {
        GTEST_SKIP() << "no tmpfs at /dev/shm";
    }
    PastaTemporaria pasta;
    // The second half needs a file outside tmpfs, so the test is skipped when the temporary folder
    // cannot supply one.
    if (statfs(pasta.Caminho().c_str(), &s) != 0 ||
        static_cast<unsigned long>(s.f_type) == TMPFS_MAGIC) {
        GTEST_SKIP() << "the temporary folder is itself on tmpfs";
    }
    // mkstemp writes the chosen name over the XXXXXX, so this must be a writable array and not a
    // pointer to a literal.
    char modelo[] = "/dev/shm/vb_arquivoposix_XXXXXX";
    const int fd = mkstemp(modelo);
    ASSERT_GE(fd, 0);
    close(fd);
    A arquivo;
    // Asked while closed, the answer is false, and it must not be kept for the open that follows,
    // which expects true.
    EXPECT_FALSE(arquivo.EmMemoria());
    ASSERT_EQ(arquivo.Abre(modelo, kSoEscritor), 0);
    EXPECT_TRUE(arquivo.EmMemoria());
    arquivo.Fecha();
    unlink(modelo);
    const std::string caminho = pasta.Arquivo("A.DAT");
    Escreve(caminho, "dados");
    ASSERT_EQ(arquivo.Abre(caminho, kSoEscritor), 0);
    EXPECT_FALSE(arquivo.EmMemoria());
}

}  // namespace
