/*
 * Wraps the POSIX calls for files, folders and locks, reporting failure as a bool, an errno value,
 * an empty string, -1 or an enum. Among the public functions only AbreTravaExclusiva hands out a
 * descriptor, which its caller gives back through LiberaTrava. Whole-file reads go through LeAte
 * and both appends through AcrescentaComFlags, while LeSegredo has its own read loop because it
 * checks the open file first and wipes partial content.
 */
#include "plataforma/SistemaArquivos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "plataforma/GravacaoAtomica.h"

namespace sistemaarquivos {

namespace {

// A signal can cut open short with EINTR; only that error is retried, and any other returns -1
// with errno still set for the caller.
int AbreSemInterrupcao(const std::string& caminho, int flags, mode_t modo = 0) {
    int fd;
    do {
        fd = ::open(caminho.c_str(), flags, modo);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads until the end of the file or until limite bytes were taken.
bool LeAte(int fd, std::string* conteudo, size_t limite) {
    char bloco[65536];
    while (conteudo->size() < limite) {
        // The last read is shortened to stay within limite: for 70000 it asks for up to 65536
        // bytes, then 4464 if the first came full.
        const size_t pedir = std::min(sizeof bloco, limite - conteudo->size());
        ssize_t n = ::read(fd, bloco, pedir);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        conteudo->append(bloco, static_cast<size_t>(n));
    }
    return true;
}

bool AcrescentaComFlags(const std::string& caminho, std::string_view dados, int flags,
                        mode_t modoNovo, bool sincroniza, int64_t* tamanho) {
    int fd = AbreSemInterrupcao(caminho, flags | O_WRONLY | O_APPEND | O_CLOEXEC, modoNovo);
    if (fd < 0) return false;
    bool ok =
        gravacao::EscreveTudo(fd, dados.data(), dados.size()) && (!sincroniza || ::fsync(fd) == 0);
    if (ok && tamanho) {
        struct stat st {};
        ok = ::fstat(fd, &st) == 0;
        *tamanho = st.st_size;
    }
    // close stands first so that the descriptor is released even when ok is already false; its own
    // failure fails the append too.
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool PastaExiste(const std::string& caminho) {
    struct stat st {};
    return ::stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ArquivoComum(const std::string& caminho) {
    struct stat st {};
    return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ArquivoComumSemLink(const std::string& caminho) {
    struct stat st {};
    return ::lstat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MesmoArquivo(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    // Device and inode together identify a file, so two hard links, or a link and its target,
    // compare equal; a missing path gives false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int CriaPasta(const std::string& caminho, mode_t modo) {
    return ::mkdir(caminho.c_str(), modo) == 0 ? 0 : errno;
}

bool CriaPastas(const std::string& caminho, mode_t modo) {
    if (PastaExiste(caminho)) return true;
    size_t i = 0;
    // Each prefix is made in turn: "/a/b" gives an empty one, skipped, then "/a" and "/a/b".
    while (i <= caminho.size()) {
        size_t f = caminho.find('/', i);
        if (f == std::string::npos) f = caminho.size();
        const std::string parcial = caminho.substr(0, f);
        if (!parcial.empty()) {
            const int erro = CriaPasta(parcial, modo);
            if (erro != 0 && erro != EEXIST) return false;
        }
        i = f + 1;
    }
    // EEXIST also comes from a plain file in the way, so the result is checked once more.
    return PastaExiste(caminho);
}

bool CriaPastaPrivada(const std::string& caminho) {
    ::mkdir(caminho.c_str(), 0700);
    // The result of mkdir is ignored because the folder may already exist; what now stands there
    // decides.
    struct stat st {};
    // lstat: a link in the folder's place is refused, wherever it points.
    return ::lstat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

std::string CriaPastaUnica(const std::string& inicio) {
    std::string modelo = inicio + "XXXXXX";
    return ::mkdtemp(modelo.data()) ? modelo : std::string();
}

std::string CriaArquivoUnico(const std::string& inicio, const std::string& fim) {
    std::string modelo = inicio + "XXXXXX" + fim;
    // The suffix length tells mkostemps where the X's end. The file it creates stays on disk,
    // empty, and so reserves the name.
    int fd = ::mkostemps(modelo.data(), static_cast<int>(fim.size()), O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    return modelo;
}

std::string PastaTemporariaSistema() {
    const char* base = std::getenv("TMPDIR");
    return (base && *base) ? base : "/tmp";
}

bool ListaPasta(const std::string& pasta, std::vector<std::string>* nomes) {
    nomes->clear();
    DIR* d = ::opendir(pasta.c_str());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        nomes->emplace_back(e->d_name);
    }
    ::closedir(d);
    return true;
}

int RemoveArquivo(const std::string& caminho) { return ::unlink(caminho.c_str()) == 0 ? 0 : errno; }

int RemovePasta(const std::string& caminho) { return ::rmdir(caminho.c_str()) == 0 ? 0 : errno; }

int SincronizaPasta(const std::string& pasta) {
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is kept before close can overwrite it.
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

bool TamanhoArquivo(const std::string& caminho, int64_t* tamanho) {
    *tamanho = 0;
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *tamanho = st.st_size;
    return true;
}

bool TruncaArquivo(const std::string& caminho, int64_t tamanho) {
    return ::truncate(caminho.c_str(), static_cast<off_t>(tamanho)) == 0;
}

bool LeArquivoInteiro(const std::string& caminho, std::string* conteudo, size_t maximo) {
    conteudo->clear();
    int fd = AbreSemInterrupcao(caminho, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // One byte past the maximum tells a file that is too long.
    const size_t limite = maximo == SIZE_MAX ? SIZE_MAX : maximo + 1;
    // With maximo 10, up to 11 bytes are read and an 11th means failure. SIZE_MAX is left as it
    // is, since adding one would wrap to 0 and read nothing.
    const bool ok = LeAte(fd, conteudo, limite) && conteudo->size() <= maximo;
    ::close(fd);
    if (!ok) conteudo->clear();
    return ok;
}

bool AcrescentaExistente(const std::string& caminho, std::string_view dados) {
    // Without O_CREAT a missing file makes the open fail, so the mode is unused.
    return AcrescentaComFlags(caminho, dados, 0, 0, false, nullptr);
}

bool Acrescenta(const std::string& caminho, std::string_view dados, mode_t modoNovo,
                bool sincroniza, int64_t* tamanho) {
    return AcrescentaComFlags(caminho, dados, O_CREAT, modoNovo, sincroniza, tamanho);
}

FalhaSegredo LeSegredo(const std::string& caminho, size_t maximo, std::vector<uint8_t>* bytes,
                       int* erro) {
    bytes->clear();
    *erro = 0;
    int fd = AbreSemInterrupcao(caminho, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *erro = errno;
        return *erro == ENOENT ? FalhaSegredo::naoEncontrado : FalhaSegredo::naoAbre;
    }
    FalhaSegredo falha = FalhaSegredo::nenhuma;
    struct stat st {};
    // fstat looks at the open descriptor, so the checks hold for the very file read below. From
    // here on a failure leaves erro at 0.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        falha = FalhaSegredo::naoComum;
    } else if ((st.st_mode & 077) != 0) {
        // A single group or other permission bit refuses the file: 0640 leaves 040, while 0600
        // leaves 0.
        falha = FalhaSegredo::acessivelOutros;
    } else if (static_cast<uint64_t>(st.st_size) > maximo) {
        falha = FalhaSegredo::tamanhoInvalido;
    } else {
        bytes->resize(static_cast<size_t>(st.st_size));
        size_t lidos = 0;
        while (lidos < bytes->size()) {
            ssize_t r = ::read(fd, bytes->data() + lidos, bytes->size() - lidos);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            lidos += static_cast<size_t>(r);
        }
        // Fewer bytes mean an early end or a failed read. They are wiped before clear, which by
        // itself leaves them in memory.
        if (lidos != bytes->size()) {
            ::explicit_bzero(bytes->data(), bytes->size());
            bytes->clear();
            falha = FalhaSegredo::naoLido;
        }
    }
    ::close(fd);
    return falha;
}

int AbreTravaExclusiva(const std::string& caminho) {
    int fd = AbreSemInterrupcao(caminho, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // Blocks until the lock is free; a signal only restarts the wait.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

// A negative fd is ignored, so a failed AbreTravaExclusiva result may be passed in. The explicit
// unlock frees the lock even if a forked child still holds a copy of the descriptor, where close
// alone would not.
void LiberaTrava(int fd) {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

}  // namespace sistemaarquivos
