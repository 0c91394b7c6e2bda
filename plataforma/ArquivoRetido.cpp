/*
 * Pins a file with a read-only descriptor and reads its identity through that descriptor, so a
 * later rename over the path does not change which file is described.
 */
#include "plataforma/ArquivoRetido.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

ArquivoRetido::~ArquivoRetido() { Solta(); }

void ArquivoRetido::Solta() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

IdentidadeArquivo ArquivoRetido::Retem(const std::string& caminho) {
    // The old file is let go first, so a failed open leaves nothing held.
    Solta();
    int fd;
    do {
        // O_NONBLOCK keeps a fifo without a writer from blocking the open.
        fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return IdentidadeArquivo();
    const IdentidadeArquivo id = LeIdentidadeDescritor(fd);
    if (id.tamanho < 0) {
        ::close(fd);
        return id;
    }
    m_fd = fd;
    return id;
}

IdentidadeArquivo ArquivoRetido::Identidade() const {
    if (m_fd < 0) return IdentidadeArquivo();
    return LeIdentidadeDescritor(m_fd);
}
