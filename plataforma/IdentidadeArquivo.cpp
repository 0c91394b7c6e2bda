#include "plataforma/IdentidadeArquivo.h"

#include <sys/stat.h>

IdentidadeArquivo LeIdentidadeArquivo(const std::string& caminho) {
    IdentidadeArquivo id;
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return id;
    id.dispositivo = st.st_dev;
    id.inode = st.st_ino;
    id.tamanho = st.st_size;
    id.modificacaoNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}
