#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   --asan  the same suite built with AddressSanitizer and
#           UndefinedBehaviorSanitizer, in its own folder (build-asan/)
set -euo pipefail
limite=600
raiz=$(cd "$(dirname "$0")/.." && pwd)
# Tests need no optimiser: an unoptimised build compiles in about half the
# time and keeps assertions on. A build folder already configured keeps its type.
export VB_BUILD_TYPE=${VB_BUILD_TYPE:-Debug}
if [ "${1:-}" = "--asan" ]; then
  export VB_SANITIZE=ON
  export VB_BUILD_DIR=${VB_BUILD_DIR:-$raiz/build-asan}
  # Every finding ends its process with a report; leaks are not counted
  # (the toolkit and the RPC library keep theirs until exit).
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  # The instrumented code runs several times slower: the fault-injection
  # runs of the sale engine need up to half an hour each.
  limite=2400
  shift
elif [ $# -gt 0 ]; then
  echo "usage: testar.sh [--asan]" >&2
  exit 2
fi
"$raiz/scripts/instalar.sh"
# The suite runs with the system's own programs first, as a fresh Debian 12
# has them: a developer's own Python (pyenv, a virtualenv) may carry modules
# that instalar.sh does not install, and a test must not pass on them.
export PATH="/usr/sbin:/usr/bin:/sbin:/bin:$PATH"
"$raiz/scripts/compilar.sh"
build=${VB_BUILD_DIR:-$raiz/build}
cd "$build"
# A test binary still running half a minute before its time-out writes the
# stacks of its threads and aborts (test/support/VigiaTeste.h).
export VB_PRAZO_TESTE=$(( limite - 30 ))
# Two slots beyond the cores: the two lanes of end-to-end tests spend most
# of their time waiting for their programs, and must not hold back the rest.
ctest --output-on-failure -j "$(( $(nproc) + 2 ))" --timeout "$limite"
