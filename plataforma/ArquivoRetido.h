#pragma once
// ArquivoRetido: keeps open the file a name reaches, so that its inode number
// is not given to another file meanwhile. While it is held, the name showing
// the held identity again means the same file, unchanged by a writer that
// replaces files whole (a rename over it): a cache of the file's content
// keyed by that identity cannot be fooled by a reused inode number.

#include <string>

#include "plataforma/IdentidadeArquivo.h"

class ArquivoRetido {
public:
    ArquivoRetido() = default;
    ~ArquivoRetido();
    ArquivoRetido(const ArquivoRetido&) = delete;
    ArquivoRetido& operator=(const ArquivoRetido&) = delete;

    // Holds the file caminho reaches now, in place of the one held before;
    // its identity (tamanho -1 when none could be opened).
    IdentidadeArquivo Retem(const std::string& caminho);
    void Solta();
    // The held file's identity now (tamanho -1 when none is held).
    IdentidadeArquivo Identidade() const;

private:
    int m_fd = -1;
};
