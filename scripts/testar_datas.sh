#!/usr/bin/env bash
# Runs the built tests (ctest's own arguments) with the machine's date moved
# to each of the days that have broken date handling before: a year's end,
# the days after it, a leap day. libfaketime moves the clocks; file stamps
# are read as the kernel wrote them, as on a machine whose date really is
# that day.
#   usage: scripts/testar_datas.sh [ctest arguments…]   (from anywhere)
set -uo pipefail
# The suite runs with the system's own programs first, as testar.sh runs it.
export PATH="/usr/sbin:/usr/bin:/sbin:/bin:$PATH"
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${VB_BUILD_DIR:-$raiz/build}
command -v faketime >/dev/null || { echo "testar_datas.sh: faketime is missing (scripts/instalar.sh installs it)" >&2; exit 2; }
datas=${VB_DATAS:-"2026-12-30 2026-12-31 2027-01-01 2027-01-05 2028-02-29"}
cd "$build"
estado=0
for d in $datas; do
  echo "== $d"
  NO_FAKE_STAT=1 faketime -f "@$d 12:00:00" ctest "$@" || estado=1
done
exit $estado
