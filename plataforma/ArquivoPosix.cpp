#include "plataforma/ArquivoPosix.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "plataforma/ErroArquivo.h"
#include "plataforma/PontosFalha.h"

namespace {

// The share locks sit far beyond any real data so they never cover bytes
// that someone reads or writes: one byte for "has write access", one for
// "denies write" (read-only openers that deny write).
constexpr off_t kByteEscrita = static_cast<off_t>(LLONG_MAX - 15);
constexpr off_t kByteNegaEscrita = kByteEscrita + 1;

bool Trava(int fd, short tipo, off_t byte, off_t bytes = 1) {
    struct flock trava {};
    trava.l_type = tipo;
    trava.l_whence = SEEK_SET;
    trava.l_start = byte;
    trava.l_len = bytes;
    return fcntl(fd, F_OFD_SETLK, &trava) == 0;
}

// True when another open file description holds any lock on the byte.
bool OutroTrava(int fd, off_t byte) {
    struct flock trava {};
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = byte;
    trava.l_len = 1;
    return fcntl(fd, F_OFD_GETLK, &trava) != 0 || trava.l_type != F_UNLCK;
}

// Takes the share locks of an opener; 0 or a cause. Each side takes its own
// lock before testing the other's byte, so two racing openers that exclude
// each other can both fail but never both succeed. Writers that let others
// only read exclude each other atomically through the exclusive lock.
int TomaPartilha(int fd, bool gravar, bool negaGravacao) {
    using namespace CausaArquivo;
    if (gravar && negaGravacao) {
        // Excluding every other writer and every reader that denies write
        // is one exclusive lock over both bytes: one call, and atomic.
        if (!Trava(fd, F_WRLCK, kByteEscrita, 2)) {
            return (errno == EAGAIN || errno == EACCES) ? sharingViolation : CausaDeErrno(errno);
        }
        return none;
    }
    if (gravar) {
        if (!Trava(fd, F_RDLCK, kByteEscrita)) {
            return (errno == EAGAIN || errno == EACCES) ? sharingViolation : CausaDeErrno(errno);
        }
        return OutroTrava(fd, kByteNegaEscrita) ? sharingViolation : none;
    }
    if (!negaGravacao) return none;
    if (!Trava(fd, F_RDLCK, kByteNegaEscrita)) {
        return (errno == EAGAIN || errno == EACCES) ? sharingViolation : CausaDeErrno(errno);
    }
    return OutroTrava(fd, kByteEscrita) ? sharingViolation : none;
}

bool NegaGravacao(uint32_t flags) {
    uint32_t partilha = flags & 0x0070;
    return partilha == ArquivoPosix::shareCompat || partilha == ArquivoPosix::shareExclusive ||
           partilha == ArquivoPosix::shareDenyWrite;
}

std::string PastaDe(const std::string& caminho) {
    size_t barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

bool PastaExiste(const std::string& caminho) {
    struct stat st {};
    return stat(PastaDe(caminho).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

ArquivoPosix::~ArquivoPosix() { Fecha(); }

ArquivoPosix::ArquivoPosix(ArquivoPosix&& outro) noexcept
    : fd_(std::exchange(outro.fd_, -1)),
      podeLer_(std::exchange(outro.podeLer_, false)),
      podeGravar_(std::exchange(outro.podeGravar_, false)),
      negaGravacao_(std::exchange(outro.negaGravacao_, false)),
      partilhaSolta_(std::exchange(outro.partilhaSolta_, false)),
      dispositivo_(outro.dispositivo_),
      inode_(outro.inode_),
      tamanhoConhecido_(std::exchange(outro.tamanhoConhecido_, -1)),
      emMemoria_(std::exchange(outro.emMemoria_, -1)) {}

ArquivoPosix& ArquivoPosix::operator=(ArquivoPosix&& outro) noexcept {
    if (this != &outro) {
        Fecha();
        fd_ = std::exchange(outro.fd_, -1);
        podeLer_ = std::exchange(outro.podeLer_, false);
        podeGravar_ = std::exchange(outro.podeGravar_, false);
        negaGravacao_ = std::exchange(outro.negaGravacao_, false);
        partilhaSolta_ = std::exchange(outro.partilhaSolta_, false);
        dispositivo_ = outro.dispositivo_;
        inode_ = outro.inode_;
        tamanhoConhecido_ = std::exchange(outro.tamanhoConhecido_, -1);
        emMemoria_ = std::exchange(outro.emMemoria_, -1);
    }
    return *this;
}

int ArquivoPosix::Abre(const std::string& caminho, uint32_t flags) {
    erroSistema_ = 0;
    return AbreArquivo(caminho, flags);
}

int ArquivoPosix::AbreArquivo(const std::string& caminho, uint32_t flags) {
    using namespace CausaArquivo;
    auto falha = [this](int erro, int causa) {
        erroSistema_ = erro;
        return causa;
    };
    if (Aberto()) return falha(EBADF, invalidFile);
    if (caminho.empty()) return falha(ENOENT, badPath);
    uint32_t acesso = flags & 0x0003;
    if (acesso == 0x0003) return falha(EINVAL, genericException);
    bool gravar = acesso != modeRead;

    // Write-only openers get a read-write descriptor as well: a shared
    // (read) lock needs read access. The requested access is still enforced.
    int oflags = O_CLOEXEC | (gravar ? O_RDWR : O_RDONLY);
    if (flags & modeCreate) oflags |= O_CREAT;
    int fd = -1;
    if (const int injetado = pontosfalha::ErroAbertura(caminho.c_str()); injetado != 0) {
        errno = injetado;
    } else {
        do {
            fd = open(caminho.c_str(), oflags, 0666);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        int erro = errno;
        if (erro == ENOENT && !PastaExiste(caminho)) return falha(erro, badPath);
        return falha(erro, CausaDeErrno(erro));
    }

    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return falha(EISDIR, accessDenied);
    }
    // Windows refuses write access to a read-only file whoever asks (root
    // opens it all the same); the open has changed nothing yet.
    if (gravar && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        close(fd);
        return falha(EACCES, accessDenied);
    }

    int causa = TomaPartilha(fd, gravar, NegaGravacao(flags));
    if (causa != none) {
        close(fd);
        return falha(causa == sharingViolation ? EWOULDBLOCK : EIO, causa);
    }

    if ((flags & modeCreate) && !(flags & modeNoTruncate)) {
        if (ftruncate(fd, 0) != 0) {
            int erro = errno;
            close(fd);
            return falha(erro, CausaDeErrno(erro));
        }
    }

    fd_ = fd;
    podeLer_ = acesso != modeWrite;
    podeGravar_ = gravar;
    negaGravacao_ = NegaGravacao(flags);
    partilhaSolta_ = false;
    dispositivo_ = st.st_dev;
    inode_ = st.st_ino;
    tamanhoConhecido_ = -1;
    emMemoria_ = -1;
    return none;
}

bool ArquivoPosix::UnicoEscritor() const { return podeGravar_ && negaGravacao_ && !partilhaSolta_; }

void ArquivoPosix::SoltaPartilha() {
    if (fd_ < 0 || partilhaSolta_) return;
    struct flock trava {};
    trava.l_type = F_UNLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = kByteEscrita;
    trava.l_len = 2;
    fcntl(fd_, F_OFD_SETLK, &trava);
    partilhaSolta_ = true;
    // Others may write now: the length is asked again.
    tamanhoConhecido_ = -1;
}

int ArquivoPosix::RetomaPartilha() {
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!partilhaSolta_) return CausaArquivo::none;
    const int causa = TomaPartilha(fd_, podeGravar_, negaGravacao_);
    if (causa != CausaArquivo::none) {
        partilhaSolta_ = false;
        SoltaPartilha();
        return causa;
    }
    partilhaSolta_ = false;
    return CausaArquivo::none;
}

bool ArquivoPosix::Identidade(uint64_t* dispositivo, uint64_t* inode) const {
    // An open descriptor keeps its file: the identity read at the open holds.
    if (fd_ < 0) return false;
    *dispositivo = dispositivo_;
    *inode = inode_;
    return true;
}

IdentidadeArquivo ArquivoPosix::LeIdentidade() const {
    if (fd_ < 0) return IdentidadeArquivo();
    const IdentidadeArquivo identidade = LeIdentidadeDescritor(fd_);
    // What the system says now, should anyone have written past the share.
    if (UnicoEscritor() && identidade.tamanho >= 0) tamanhoConhecido_ = identidade.tamanho;
    return identidade;
}

int ArquivoPosix::Fecha() {
    if (fd_ < 0) return CausaArquivo::none;
    int fd = std::exchange(fd_, -1);
    podeLer_ = podeGravar_ = false;
    partilhaSolta_ = false;
    tamanhoConhecido_ = -1;
    emMemoria_ = -1;
    // Linux frees the descriptor even when close reports EINTR.
    if (close(fd) != 0 && errno != EINTR) return CausaDeErrno(errno);
    return CausaArquivo::none;
}

int ArquivoPosix::Le(int64_t posicao, void* destino, size_t n, size_t* lidos) {
    *lidos = 0;
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!podeLer_) return CausaArquivo::accessDenied;
    if (posicao < 0) return CausaArquivo::badSeek;
    auto* p = static_cast<char*>(destino);
    while (*lidos < n) {
        ssize_t r = pread(fd_, p + *lidos, n - *lidos, posicao + static_cast<int64_t>(*lidos));
        if (r < 0) {
            if (errno == EINTR) continue;
            return CausaDeErrno(errno);
        }
        if (r == 0) break;
        *lidos += static_cast<size_t>(r);
    }
    return CausaArquivo::none;
}

int ArquivoPosix::Grava(int64_t posicao, const void* origem, size_t n) {
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!podeGravar_) return CausaArquivo::accessDenied;
    if (posicao < 0) return CausaArquivo::badSeek;
    const auto* p = static_cast<const char*>(origem);
    size_t feitos = 0;
    while (feitos < n) {
        ssize_t r = pwrite(fd_, p + feitos, n - feitos, posicao + static_cast<int64_t>(feitos));
        if (r < 0) {
            if (errno == EINTR) continue;
            tamanhoConhecido_ = -1;
            return CausaDeErrno(errno);
        }
        if (r == 0) {
            tamanhoConhecido_ = -1;
            return CausaArquivo::diskFull;
        }
        feitos += static_cast<size_t>(r);
    }
    if (tamanhoConhecido_ >= 0) {
        tamanhoConhecido_ = std::max(tamanhoConhecido_, posicao + static_cast<int64_t>(n));
    }
    return CausaArquivo::none;
}

int ArquivoPosix::Tamanho(int64_t* tamanho) const {
    *tamanho = 0;
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (tamanhoConhecido_ >= 0 && UnicoEscritor()) {
        *tamanho = tamanhoConhecido_;
        return CausaArquivo::none;
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0) return CausaDeErrno(errno);
    *tamanho = st.st_size;
    // Only this opener writes while it holds its share: its own writes and
    // cuts keep the length from here on.
    if (UnicoEscritor()) tamanhoConhecido_ = st.st_size;
    return CausaArquivo::none;
}

int ArquivoPosix::Trunca(int64_t tamanho) {
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!podeGravar_) return CausaArquivo::accessDenied;
    if (tamanho < 0) return CausaArquivo::badSeek;
    if (ftruncate(fd_, tamanho) != 0) {
        tamanhoConhecido_ = -1;
        return CausaDeErrno(errno);
    }
    if (tamanhoConhecido_ >= 0) tamanhoConhecido_ = tamanho;
    return CausaArquivo::none;
}

int ArquivoPosix::Sincroniza() {
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!podeGravar_) return CausaArquivo::none;
    if (fsync(fd_) != 0) return CausaDeErrno(errno);
    return CausaArquivo::none;
}

int ArquivoPosix::SincronizaDados() {
    if (fd_ < 0) return CausaArquivo::invalidFile;
    if (!podeGravar_) return CausaArquivo::none;
    if (fdatasync(fd_) != 0) return CausaDeErrno(errno);
    return CausaArquivo::none;
}

void ArquivoPosix::AvisaLeituraSequencial() {
    if (fd_ >= 0) posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

bool ArquivoPosix::EmMemoria() const {
    if (fd_ < 0) return false;
    if (emMemoria_ < 0) {
        struct statfs s {};
        const bool memoria =
            fstatfs(fd_, &s) == 0 && (static_cast<unsigned long>(s.f_type) == TMPFS_MAGIC ||
                                      static_cast<unsigned long>(s.f_type) == RAMFS_MAGIC);
        emMemoria_ = memoria ? 1 : 0;
    }
    return emMemoria_ == 1;
}

bool ArquivoPosix::Existe(const std::string& caminho) {
    struct stat st {};
    return stat(caminho.c_str(), &st) == 0;
}

bool ArquivoPosix::SomenteLeitura(const std::string& caminho) {
    struct stat st {};
    if (stat(caminho.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}
