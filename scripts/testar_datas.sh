#!/usr/bin/env bash
# Runs the tests that match a CTest regex with the machine's date moved to
# each day where a date rule turns (a year's end, a leap day), through
# libfaketime, on a build already made:
#   testar_datas.sh <regex> [ctest options…]      e.g. testar_datas.sh dia_fiscal -j4
# VB_DATAS replaces the days ("yyyy-mm-dd …"). The clock starts at noon of
# each day and runs on, shared by every process of the run: servers and
# time-outs need a running clock. Ends non-zero when any day failed.
set -uo pipefail
if [ $# -lt 1 ]; then
  echo "usage: testar_datas.sh <regex> [ctest options…]" >&2
  exit 2
fi
regex=$1
shift
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${VB_BUILD_DIR:-$raiz/build}
command -v faketime >/dev/null || { echo "faketime is missing: run scripts/instalar.sh" >&2; exit 2; }
datas=${VB_DATAS:-"2026-12-30 2026-12-31 2027-01-01 2027-01-05 2028-02-29"}
cd "$build" || exit 2
# A real change of date leaves the monotonic clock alone, and the programs'
# timed waits (futexes, gRPC) take it from the kernel: it stays real. This
# libfaketime then fails Python's sleeps on it (EINVAL), so Python sleeps
# through select() in these runs. The kernel stamps files in real time and
# libfaketime shifts what stat() answers: a test that compares a file written
# during the run with the clock may still see the two apart.
calco=$(mktemp -d)
trap 'rm -rf "$calco"' EXIT
cat > "$calco/sitecustomize.py" <<'FIM'
import select, time
def _dorme(segundos):
    if segundos > 0:
        select.select([], [], [], segundos)
time.sleep = _dorme
FIM
export FAKETIME_DONT_FAKE_MONOTONIC=1 PYTHONPATH="$calco${PYTHONPATH:+:$PYTHONPATH}"
falhas=()
for data in $datas; do
  echo "=== $data"
  if ! faketime "$data 12:00:00" ctest --output-on-failure -R "$regex" "$@"; then
    falhas+=("$data")
  fi
done
if [ ${#falhas[@]} -gt 0 ]; then
  echo "failed on: ${falhas[*]}" >&2
  exit 1
fi
echo "passed on: $datas"
