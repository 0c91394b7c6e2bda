#pragma once
// The system's random source and the exclusive creation of a new file, for
// temporary names that nobody else can predict or plant first.

#include <cstddef>
#include <string>

namespace arquivotemporario {

// Fills n bytes from the kernel's random source; false when it fails.
bool BytesAleatorios(void* destino, size_t n);
// Creates the file (mode 0600) only when no file of that name exists;
// 0 or the errno of the refusal (EEXIST when it exists).
int CriaExclusivo(const std::string& caminho);

}  // namespace arquivotemporario
