#!/usr/bin/env bash
# Installs what is missing, builds, and runs the system. Until the launcher
# exists this runs the record-engine benchmark.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh"
build=${VB_BUILD_DIR:-$raiz/build}
exec "$build/bench/bench_arqex" "$@"
