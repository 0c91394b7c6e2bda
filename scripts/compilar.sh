#!/usr/bin/env bash
# Configures and builds the tree in build/ (Ninja, ccache when present):
# everything, or only the targets named as arguments. VB_JOBS caps the
# parallel jobs (default: one per core).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${VB_BUILD_DIR:-$raiz/build}
tipo=${VB_BUILD_TYPE:-RelWithDebInfo}
# Paths relative to the tree, so that a fresh clone elsewhere reuses ccache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$raiz}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$tipo" \
    -DVB_BUILD_TESTS=ON -DVB_BUILD_BENCH=ON -DVB_SANITIZE="${VB_SANITIZE:-OFF}"
fi
alvos=()
for alvo in "$@"; do alvos+=(--target "$alvo"); done
cmake --build "$build" -j "${VB_JOBS:-$(nproc)}" "${alvos[@]}"
