#pragma once
// Whole-file rewrites: the new content goes to a temporary file in the same
// folder, is synced, then renamed over the target, so a failure at any point
// leaves the old file whole and readers never see half a file.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace gravacao {

// Writes all n bytes to fd, retrying short writes and EINTR.
bool EscreveTudo(int fd, const void* dados, size_t n);

// Replaces caminho with what escritor writes to the descriptor it is given.
// An existing target keeps its permission bits; a new one gets modoNovo.
// On failure errno tells why and the target is untouched.
bool Grava(const std::string& caminho, const std::function<bool(int fd)>& escritor,
           mode_t modoNovo = 0644);
bool Grava(const std::string& caminho, std::string_view conteudo, mode_t modoNovo = 0644);
// The parts one after the other, handed to the system in one gather write (a
// short write goes on from where it stopped), so a file assembled from pieces
// is never copied into one buffer first.
bool Grava(const std::string& caminho, std::span<const std::string_view> partes,
           mode_t modoNovo = 0644);

// Deletes the temporary files of caminho that writes killed before their
// rename left behind. Only for a file that a single process writes: a
// temporary of a write still running elsewhere would go too.
void RemoveTemporarios(const std::string& caminho);

// Replaces destino with a copy of origem (origem's permission bits).
bool Copia(const std::string& origem, const std::string& destino);

}  // namespace gravacao
