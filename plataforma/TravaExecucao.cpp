#include "plataforma/TravaExecucao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// The whole file, however long it grows.
struct flock Arquivo(short tipo) {
    struct flock trava {};
    trava.l_type = tipo;
    trava.l_whence = SEEK_SET;
    trava.l_start = 0;
    trava.l_len = 0;
    return trava;
}

// O_NONBLOCK: a pipe planted in the file's place never blocks the open.
int Abre(const std::string& caminho, int modo) {
    int fd;
    do {
        fd = ::open(caminho.c_str(), modo | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat dados {};
    if (::fstat(fd, &dados) != 0 || !S_ISREG(dados.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

pid_t LeDono(int fd) {
    char texto[24];
    const ssize_t n = ::pread(fd, texto, sizeof texto, 0);
    pid_t dono = 0;
    for (ssize_t i = 0; i < n && texto[i] >= '0' && texto[i] <= '9'; ++i)
        dono = dono * 10 + (texto[i] - '0');
    return dono;
}

}  // namespace

TravaExecucao::~TravaExecucao() { Solta(); }

bool TravaExecucao::Toma(const std::string& caminho) {
    Solta();
    const int fd = Abre(caminho, O_RDWR | O_CREAT);
    if (fd < 0) return false;
    struct flock trava = Arquivo(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &trava) != 0) {
        ::close(fd);
        return false;
    }
    // Under the lock: the id of an earlier holder is replaced whole.
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void TravaExecucao::Solta() {
    if (m_fd < 0) return;
    // Closing the only descriptor of the description releases its lock.
    ::close(m_fd);
    m_fd = -1;
}

bool TravaExecucao::Ocupada(const std::string& caminho, pid_t* dono) {
    if (dono) *dono = 0;
    const int fd = Abre(caminho, O_RDONLY);
    if (fd < 0) return false;
    struct flock trava = Arquivo(F_WRLCK);
    const bool ocupada = ::fcntl(fd, F_OFD_GETLK, &trava) == 0 && trava.l_type != F_UNLCK;
    if (ocupada && dono) *dono = LeDono(fd);
    ::close(fd);
    return ocupada;
}
