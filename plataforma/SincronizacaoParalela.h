#pragma once
// Writes several files through to the disk with their waits overlapping:
// each file's data sync (fdatasync) runs on its own thread, so a journaling
// file system can commit them together instead of one after another.

#include <span>

class ArquivoPosix;

namespace sincronizacao {

// causas receives one cause per file (0 when it went through), in the order
// of arquivos; a null entry is skipped with cause 0. Returns when every
// sync has ended. The caller's thread syncs one of the files itself.
void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas);

}  // namespace sincronizacao
