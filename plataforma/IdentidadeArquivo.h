#pragma once
// What tells one version of a file from the next when writers replace files
// whole (a rename over the old one) or change them in place: device, inode,
// size and modification time.

#include <cstdint>
#include <string>

struct IdentidadeArquivo {
    uint64_t dispositivo = 0;
    uint64_t inode = 0;
    int64_t tamanho = -1;  // -1: missing or unreadable
    int64_t modificacaoNs = 0;

    bool operator==(const IdentidadeArquivo&) const = default;
};

// The identity of the file now; a missing file has tamanho -1.
IdentidadeArquivo LeIdentidadeArquivo(const std::string& caminho);
// The identity of an open file (tamanho -1 when it cannot be read).
IdentidadeArquivo LeIdentidadeDescritor(int descritor);
