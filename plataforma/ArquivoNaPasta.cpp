/*
 * Reads, replaces and removes a file by bare name inside one folder. Le, Grava and Remove first
 * pass the name through NomeSimples, then open the folder and work on the name relative to that
 * descriptor. Grava fills a temporary file in the same folder, syncs it and renames it into place.
 * Failures travel as errno values, which ErroWindows turns into Windows codes.
 */
#include "plataforma/ArquivoNaPasta.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "plataforma/GravacaoAtomica.h"

namespace arquivonapasta {

namespace {

constexpr size_t kTamanhoMaximoNome = 255;

// The folder's descriptor, closed on every path.
class Pasta {
public:
    explicit Pasta(const std::string& caminho)
        : fd_(::open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Pasta() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string NomeTemporario(const std::string& nome) {
    static thread_local std::mt19937 gerador{std::random_device{}()};
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string sufixo(8, 'x');
    // sizeof counts the closing NUL, so one is taken off: 37 - 1 leaves the 36 letters and digits.
    for (char& c : sufixo) c = kLetras[gerador() % (sizeof kLetras - 1)];
    // Hidden and short enough for any name the caller may give.
    return ".vbtransf." + sufixo + "." + std::to_string(nome.size());
}

}  // namespace

bool NomeSimples(const std::string& nome) {
    if (nome.empty() || nome.size() > kTamanhoMaximoNome) return false;
    // The length 3 is given because the NUL would otherwise end the list after the two slashes.
    if (nome.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    return nome.find("..") == std::string::npos && nome != ".";
}

int Le(const std::string& pasta, const std::string& nome, std::vector<uint8_t>* bytes) {
    bytes->clear();
    if (!NomeSimples(nome)) return EINVAL;
    Pasta dir(pasta);
    // errno is copied into the result before dir's destructor runs, whose close could change it.
    if (dir.fd() < 0) return errno;
    const int fd = ::openat(dir.fd(), nome.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    int erro = 0;
    if (::fstat(fd, &st) != 0) {
        erro = errno;
    } else if (!S_ISREG(st.st_mode)) {
        erro = EACCES;
    } else {
        // The length seen by fstat fixes how much is read: bytes added later are not picked up,
        // and a file that shrinks meanwhile ends in EIO instead of a short result.
        bytes->resize(static_cast<size_t>(st.st_size));
        size_t lidos = 0;
        while (lidos < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + lidos, bytes->size() - lidos);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                erro = n < 0 ? errno : EIO;
                break;
            }
            lidos += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (erro != 0) bytes->clear();
    return erro;
}

int Grava(const std::string& pasta, const std::string& nome, const std::vector<uint8_t>& bytes,
          bool substitui) {
    if (!NomeSimples(nome)) return EINVAL;
    Pasta dir(pasta);
    if (dir.fd() < 0) return errno;
    // Asked not to replace: refuse early, without a temporary file.
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes even a dangling link count as an existing name.
    if (!substitui && ::fstatat(dir.fd(), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    std::string temporario;
    int fd = -1;
    for (int tentativa = 0; tentativa < 8 && fd < 0; ++tentativa) {
        temporario = NomeTemporario(nome);
        fd = ::openat(dir.fd(), temporario.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a clash of temporary names is worth another try; after eight clashes the result is
        // EEXIST.
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    int erro = 0;
    // The sync comes before the rename so that, after a crash, the name does not point to content
    // that never reached the disk.
    if (!gravacao::EscreveTudo(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    // RENAME_NOREPLACE repeats the check for an existing name atomically, for a file created since
    // the early test. A plain rename replaces a link itself, not its target.
    if (erro == 0 && ::renameat2(dir.fd(), temporario.c_str(), dir.fd(), nome.c_str(),
                                 substitui ? 0 : RENAME_NOREPLACE) != 0) {
        erro = errno;
    }
    if (erro != 0) {
        ::unlinkat(dir.fd(), temporario.c_str(), 0);
        return erro;
    }
    ::fsync(dir.fd());
    return 0;
}

int Remove(const std::string& pasta, const std::string& nome) {
    if (!NomeSimples(nome)) return EINVAL;
    Pasta dir(pasta);
    if (dir.fd() < 0) return errno;
    return ::unlinkat(dir.fd(), nome.c_str(), 0) == 0 ? 0 : errno;
}

uint32_t ErroWindows(int erro) {
    switch (erro) {
        case 0:
            return 0;
        case ENOENT:
            return 2;  // ERROR_FILE_NOT_FOUND
        case ENOTDIR:
            return 3;  // ERROR_PATH_NOT_FOUND
        case EMFILE:
        case ENFILE:
            return 4;  // ERROR_TOO_MANY_OPEN_FILES
        case EACCES:
        case EPERM:
        case EISDIR:
        case ELOOP:
            return 5;  // ERROR_ACCESS_DENIED
        case ENOMEM:
            return 8;  // ERROR_NOT_ENOUGH_MEMORY
        case EROFS:
            return 19;  // ERROR_WRITE_PROTECT
        case EBUSY:
        case ETXTBSY:
            return 32;  // ERROR_SHARING_VIOLATION
        case EINVAL:
            return 87;  // ERROR_INVALID_PARAMETER
        case ENOSPC:
            return 112;  // ERROR_DISK_FULL
        case ENAMETOOLONG:
            return 206;  // ERROR_FILENAME_EXCED_RANGE
        case EEXIST:
        case ENOTEMPTY:
            return 183;  // ERROR_ALREADY_EXISTS
        default:
            // An errno not listed above lands here, such as the EIO of a short read in Le.
            return 31;  // ERROR_GEN_FAILURE
    }
}

}  // namespace arquivonapasta
