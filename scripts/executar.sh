#!/usr/bin/env bash
# Installs what is missing, builds, and runs the system. Creates the stand-in
# ERP's demo company when there is none (printing its passwords once) and
# points the ERP's "Path" at the built integration library. Until the
# launcher exists this then runs the record-engine benchmark.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh"
build=${VB_BUILD_DIR:-$raiz/build}
build=$(cd "$build" && pwd)
rc=0
"$build/simuladores/erp/vberp_demo" --biblioteca "$build/simuladores/erp" || rc=$?
# 2: the demo company is already there.
if [ "$rc" -ne 0 ] && [ "$rc" -ne 2 ]; then exit "$rc"; fi
exec "$build/bench/bench_arqex" "$@"
