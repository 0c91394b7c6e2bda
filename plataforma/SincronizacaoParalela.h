#pragma once
// Writes several files through to the disk with their waits overlapping:
// the write-back of every file starts before the first data sync
// (fdatasync) waits, so a journaling file system commits them together
// instead of one after another.

#include <span>

class ArquivoPosix;

namespace sincronizacao {

// causas receives one cause per file (0 when it went through), in the order
// of arquivos; a null entry is skipped with cause 0. Returns when every
// sync has ended.
void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas);

}  // namespace sincronizacao
