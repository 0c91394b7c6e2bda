/*
 * Fills buffers from the kernel's random source and creates files that must not exist yet.
 */
#include "plataforma/ArquivoTemporario.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

namespace arquivotemporario {

bool BytesAleatorios(void* destino, size_t n) {
    auto* p = static_cast<unsigned char*>(destino);
    while (n > 0) {
        // getrandom may return fewer bytes than asked, so the loop advances by what came and asks
        // for the rest.
        ssize_t lidos = ::getrandom(p, n, 0);
        if (lidos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += lidos;
        n -= static_cast<size_t>(lidos);
    }
    return true;
}

int CriaExclusivo(const std::string& caminho) {
    // O_EXCL makes the check and the creation one step, and refuses a symbolic link too.
    int fd = ::open(caminho.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

}  // namespace arquivotemporario
