#pragma once
// Files named by a peer, inside one folder: the name must be a bare name, and
// every operation works relative to the folder without following a link in
// the name's place, so a name can never reach outside the folder. Writes
// replace the whole file at once (temporary file, sync, rename).

#include <cstdint>
#include <string>
#include <vector>

namespace arquivonapasta {

// Not empty, at most 255 bytes, without "/", "\", NUL or "..".
bool NomeSimples(const std::string& nome);

// Each returns 0 or the errno of the failure (ELOOP for a link in the
// name's place). The name must be NomeSimples (else EINVAL).

// Reads the regular file whole.
int Le(const std::string& pasta, const std::string& nome, std::vector<uint8_t>* bytes);
// Makes bytes the file's whole content. Without substitui an existing name
// gives EEXIST and is left as it was. A failure leaves no partial file.
int Grava(const std::string& pasta, const std::string& nome, const std::vector<uint8_t>& bytes,
          bool substitui);
// Removes the name (never a folder; a link itself, never what it points to).
int Remove(const std::string& pasta, const std::string& nome);

// The Windows error code that an errno stands for where callers report
// Windows errors (2 file not found, 5 access denied, 183 already exists...).
uint32_t ErroWindows(int erro);

}  // namespace arquivonapasta
