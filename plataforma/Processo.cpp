/*
 * Reads the /proc/self/exe link and getuid; readlink adds no terminator, so its returned length
 * bounds the string.
 */
#include "plataforma/Processo.h"

#include <unistd.h>

#include <climits>

namespace processo {

std::string CaminhoExecutavel() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

uint32_t IdUsuario() { return static_cast<uint32_t>(::getuid()); }

}  // namespace processo
