#pragma once
// A whole text file read into lines: the card-payment response files and the
// printer-side downloads. The file stays open until the object goes away.

#include <string>
#include <vector>

#include "plataforma/ArquivoPosix.h"

class CQHArquivoTexto : public ArquivoPosix {
public:
    CQHArquivoTexto() = default;
    virtual ~CQHArquivoTexto();

    // Reads the file into GetLinhas(): lines split at LF with a CR before it
    // dropped, a last line without LF trimmed and kept only when not blank.
    // A UTF-8 file with the byte-order mark is converted to Windows-1252.
    // False when the file cannot be opened or read.
    bool LeArquivo(const std::string& caminho);

    const std::vector<std::string>& GetLinhas() const { return linhas_; }

private:
    std::vector<std::string> linhas_;
};
