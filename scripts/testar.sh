#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
# Tests need no optimiser: an unoptimised build compiles in about half the
# time and keeps assertions on. A build folder already configured keeps its type.
export VB_BUILD_TYPE=${VB_BUILD_TYPE:-Debug}
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh"
build=${VB_BUILD_DIR:-$raiz/build}
cd "$build"
# Two slots beyond the cores: the two lanes of end-to-end tests spend most
# of their time waiting for their programs, and must not hold back the rest.
ctest --output-on-failure -j "$(( $(nproc) + 2 ))" --timeout 600
