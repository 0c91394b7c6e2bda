#pragma once
// The disk under a folder: its free space and its mount point, and the
// words of a system error; with a seam through which tests fill a disk
// without filling one.

#include <cstdint>
#include <string>

namespace espacodisco {

// The bytes an unprivileged writer may still put on the file system that
// holds pasta (statvfs); 0 or the errno.
int EspacoLivre(const std::string& pasta, uint64_t* livres);
// The mount point of the file system that holds pasta (the disk a person
// knows it by): the highest folder above it on the same device; pasta itself
// when it cannot be read.
std::string PontoMontagem(const std::string& pasta);

// Whether a file can be made in pasta: a file of this process is created
// and removed again; 0 or the errno (EROFS, EACCES, ENOSPC...).
int ProvaGravacao(const std::string& pasta);

// The system's reason in words followed by the errno's name, "No space left
// on device (ENOSPC)", so that a message says which write failure it was.
std::string DescreveErro(int erro);

// Tests: true with *livres set stands for what the system says of pasta.
using ObservadorEspaco = bool (*)(const char* pasta, uint64_t* livres);
// Process-wide; null removes it.
void DefineObservadorEspaco(ObservadorEspaco observador);

}  // namespace espacodisco
