#pragma once
// File-name rules of the synchronisation's folders. Names are compared
// without regard to case, as the till's folders always were.

#include <string>
#include <vector>

namespace arquivos_sincronizacao {

// The extension after the last "." is "DAT".
bool ExtensaoDados(const std::string& nome);
// The names of the regular files "*.DAT" of a folder, but the folder-lock
// markers ("XXMARCA"), in name order.
std::vector<std::string> ArquivosDados(const std::string& pasta);
// Every regular file of a folder, in name order.
std::vector<std::string> ArquivosPasta(const std::string& pasta);
// Removes the copies that a copy into the local base left behind.
void RemoveCopiasPendentes(const std::string& pasta);
// Removes the file of caminho; when its name has no ".", every file whose
// name starts with it. Failures are ignored.
void RemovePorPrefixo(const std::string& caminho);

}  // namespace arquivos_sincronizacao
