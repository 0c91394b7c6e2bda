#pragma once
// The signed fiscal files take their name only once signed: the content goes
// to a staging file beside the target, is signed there (the EAD line
// appended) and is then renamed over the target. A failed write or signature
// leaves the previous file as it was and no staging file behind.

#include <string>

// False when the staging file cannot be written, signed or renamed; errno or
// the signer's last error says why.
bool GravaArquivoAssinado(const std::string& caminho, const std::string& conteudo);
