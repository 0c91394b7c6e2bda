#pragma once
// Writes several files through to the disk with their waits overlapping:
// each file gets its own data sync (fdatasync), all of them under way at
// once on kept helper threads, so that the disk takes their writes and cache
// flushes together instead of one file after another.

#include <span>

class ArquivoPosix;

namespace sincronizacao {

// causas receives one cause per file (0 when it went through), in the order
// of arquivos; a null entry is skipped with cause 0. Returns when every
// sync has ended.
void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas);

}  // namespace sincronizacao
