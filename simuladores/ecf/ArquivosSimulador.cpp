#include "simuladores/ecf/ArquivosSimulador.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "plataforma/GravacaoAtomica.h"

bool ArquivosSimulador::Le(const std::string& caminho, std::string& conteudo) {
    conteudo.clear();
    int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char b[65536];
    for (;;) {
        ssize_t n = ::read(fd, b, sizeof b);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        conteudo.append(b, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool ArquivosSimulador::GravaAtomico(const std::string& caminho, const std::string& conteudo) {
    return gravacao::Grava(caminho, conteudo, 0600);
}

bool ArquivosSimulador::Acrescenta(const std::string& caminho, const std::string& conteudo,
                                   int64_t* tamanho) {
    int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = gravacao::EscreveTudo(fd, conteudo.data(), conteudo.size()) && ::fsync(fd) == 0;
    struct stat st {};
    if (ok && tamanho) {
        ok = ::fstat(fd, &st) == 0;
        *tamanho = st.st_size;
    }
    return (::close(fd) == 0) && ok;
}

int64_t ArquivosSimulador::Tamanho(const std::string& caminho) {
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return -1;
    return st.st_size;
}

bool ArquivosSimulador::Trunca(const std::string& caminho, int64_t tamanho) {
    return ::truncate(caminho.c_str(), static_cast<off_t>(tamanho)) == 0;
}

bool ArquivosSimulador::Existe(const std::string& caminho) {
    return ::access(caminho.c_str(), F_OK) == 0;
}

bool ArquivosSimulador::Remove(const std::string& caminho) {
    return ::unlink(caminho.c_str()) == 0 || errno == ENOENT;
}

bool ArquivosSimulador::CriaPasta(const std::string& caminho) {
    std::error_code ec;
    if (std::filesystem::is_directory(caminho, ec)) return true;
    std::string parcial;
    size_t i = 0;
    while (i <= caminho.size()) {
        size_t f = caminho.find('/', i);
        if (f == std::string::npos) f = caminho.size();
        parcial = caminho.substr(0, f);
        if (!parcial.empty() && ::mkdir(parcial.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        i = f + 1;
    }
    return std::filesystem::is_directory(caminho, ec);
}

TravaArquivo::TravaArquivo(const std::string& caminho) {
    fd_ = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

TravaArquivo::~TravaArquivo() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}
