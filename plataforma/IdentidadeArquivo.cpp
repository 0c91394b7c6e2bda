/*
 * Takes a file's identity from its path or from an open descriptor, both through one conversion so
 * the results compare alike. A failed query gives a default-constructed identity.
 */
#include "plataforma/IdentidadeArquivo.h"

#include <sys/stat.h>

namespace {

IdentidadeArquivo De(const struct stat& st) {
    IdentidadeArquivo id;
    id.dispositivo = st.st_dev;
    id.inode = st.st_ino;
    id.tamanho = st.st_size;
    // Widened before multiplying, so the product is computed in 64 bits.
    id.modificacaoNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

}  // namespace

IdentidadeArquivo LeIdentidadeArquivo(const std::string& caminho) {
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return IdentidadeArquivo();
    return De(st);
}

IdentidadeArquivo LeIdentidadeDescritor(int descritor) {
    struct stat st {};
    if (::fstat(descritor, &st) != 0) return IdentidadeArquivo();
    return De(st);
}
