/*
 * Reads, writes, renames and locks files in folders shared with another program. Le and Grava open
 * first and then check the descriptor, so what they check is the very file they go on to use, even
 * if the name is replaced meanwhile. Failures come back as values: a Leitura, an errno, false or
 * -1. Only TentaTravaExclusiva leaves a descriptor open, and it passes to the caller.
 */
#include "plataforma/ArquivoTroca.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/SistemaArquivos.h"

namespace arquivotroca {

namespace {

// Owns one descriptor, so each early return in Le and Grava closes it.
class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int fd() const { return fd_; }
    // Closes now, so a failed close is seen.
    int Fecha() {
        // The descriptor is forgotten even when close fails, so the destructor does not close the
        // same number again.
        int r = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

}  // namespace

Leitura Le(const std::string& caminho, uint32_t uidDono, std::string* conteudo, size_t maximo) {
    conteudo->clear();
    // O_NONBLOCK: a fifo in the file's place must not hang the reader.
    Descritor d(::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (d.fd() < 0) {
        if (errno == ENOENT) return Leitura::ausente;
        // ELOOP is what O_NOFOLLOW gives when the name is a link.
        return errno == ELOOP ? Leitura::recusado : Leitura::falha;
    }
    struct stat st {};
    if (::fstat(d.fd(), &st) != 0) return Leitura::falha;
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 || st.st_uid != uidDono ||
        static_cast<uint64_t>(st.st_size) > maximo) {
        return Leitura::recusado;
    }
    std::string texto;
    char bloco[4096];
    for (;;) {
        ssize_t n = ::read(d.fd(), bloco, sizeof bloco);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Leitura::falha;
        }
        if (n == 0) break;
        // The size is checked again while reading, because the file can grow after fstat.
        if (texto.size() + static_cast<size_t>(n) > maximo) return Leitura::recusado;
        texto.append(bloco, static_cast<size_t>(n));
    }
    *conteudo = std::move(texto);
    return Leitura::lido;
}

bool Existe(const std::string& caminho) {
    struct stat st {};
    return ::lstat(caminho.c_str(), &st) == 0;
}

int Grava(const std::string& caminho, std::string_view conteudo, mode_t modo) {
    // Each exchange with the card manager is a crash-injection step.
    if (!pontosfalha::Passo(pontosfalha::Ponto::TrocaCartao, caminho.c_str())) return EIO;
    Descritor d(
        ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, modo));
    if (d.fd() < 0) return errno;
    struct stat st {};
    if (::fstat(d.fd(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // The mode given to open is cut by the umask and ignored for an existing file, so it is set
    // again here.
    if (::fchmod(d.fd(), modo) != 0) return errno;
    if (!gravacao::EscreveTudo(d.fd(), conteudo.data(), conteudo.size()))
        return errno ? errno : EIO;
    // fsync comes before the close so that a disk error is reported as the result.
    if (::fsync(d.fd()) != 0) return errno;
    return d.Fecha();
}

int RenomeiaSemSubstituir(const std::string& origem, const std::string& destino) {
    if (::syscall(SYS_renameat2, AT_FDCWD, origem.c_str(), AT_FDCWD, destino.c_str(),
                  RENAME_NOREPLACE) != 0) {
        return errno;
    }
    return 0;
}

int Renomeia(const std::string& origem, const std::string& destino) {
    return std::rename(origem.c_str(), destino.c_str()) == 0 ? 0 : errno;
}

// The outcome of the creation is not looked at; the lstat that follows decides, and it also covers
// a folder made by someone else in between.
bool PastaPrivada(const std::string& caminho) {
    if (!Existe(caminho)) sistemaarquivos::CriaPastas(caminho, 0700);
    struct stat st {};
    if (::lstat(caminho.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Masking with 0700 only takes bits away: 0755 becomes 0700, and 0500 stays 0500.
    if ((st.st_mode & 077) != 0 && ::chmod(caminho.c_str(), st.st_mode & 0700) != 0) return false;
    return true;
}

// The lock lives as long as the returned descriptor stays open. A result of -1 also covers a
// failed open, not only a lock held elsewhere.
int TentaTravaExclusiva(const std::string& caminho) {
    int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

}  // namespace arquivotroca
