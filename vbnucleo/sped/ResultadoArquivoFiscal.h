#pragma once
// What a tax-authority file function answers the dialog or the command line
// that called it: the message to show and, on success, the file's name.

#include <cstdint>
#include <string>

struct ResultadoArquivoFiscal {
    bool ok = false;
    // 191 with the file name on success; otherwise the check's warning, or
    // 384 when the file was not made.
    uint32_t mensagem = 0;
    std::string nome;    // the file's full path when ok
    uint32_t causa = 0;  // with 384: the error record's message number (0 none)
    std::string motivo;  // with 384: the error record's own text (the signer's reason)
};
