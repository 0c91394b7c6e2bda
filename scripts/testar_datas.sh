#!/usr/bin/env bash
# Runs the built tests (ctest's own arguments) with the machine's date moved
# to each of the days that have broken date handling before: a year's end,
# the days after it, a leap day. The clock starts at noon of each day and
# runs on, for every process of the run.
#   usage: scripts/testar_datas.sh [ctest arguments…]   (from anywhere)
#   VB_DATAS="yyyy-mm-dd …" replaces the days.
set -uo pipefail
# The suite runs with the system's own programs first, as testar.sh runs it.
export PATH="/usr/sbin:/usr/bin:/sbin:/bin:$PATH"
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${VB_BUILD_DIR:-$raiz/build}
command -v faketime >/dev/null || { echo "testar_datas.sh: faketime is missing (scripts/instalar.sh installs it)" >&2; exit 2; }
datas=${VB_DATAS:-"2026-12-30 2026-12-31 2027-01-01 2027-01-05 2028-02-29"}
# Left out: libfaketime moves neither the coarse clock the kernel stamps
# files with (the clean-up of a killed write's leftovers compares it with
# the files' times, which libfaketime shifts) nor the RPC library's own
# timers (a call's deadline, the server's stop, the lock-out's waits), and a
# wait for a timeout (the watchdog's, the opener's report) may never end
# under its shifted clocks, so these cannot tell a date fault there.
fora='NextGenerationRemovesTheStagingFilesOfStoppedOnes|TemporaryLeftByAKilledGenerationIsRemovedByTheNext'
fora+='|TheNextWriteRemovesTheStagingFilesOfAKilledOne|NextGenerationRemovesStagingFilesOfStoppedOnes'
fora+='|ReportRemovesTemporariesOfChecksKilledBeforeIt|RemovesOnlyItsOwnNamesOlderThanTheRun'
fora+='|KilledSignedDownloadLeavesASignedFileUnderItsName|KilledBinaryDownloadNeverKeepsAnotherBinarysSignature'
fora+='|^ServidorCanalPrazos\.|AtendeNaPortaQueImprimeETerminaLimpoComSIGTERM'
fora+='|AHungTestIsNamedWithEveryThreadsStackAndAborted|OpenerThatFindsNoViewerIsReported'
fora+='|^ServidorCanalBloqueio\.'
cd "$build" || exit 2
falhas=()
for d in $datas; do
  echo "== $d"
  faketime -f "@$d 12:00:00" ctest -E "$fora" "$@" || falhas+=("$d")
done
if [ ${#falhas[@]} -gt 0 ]; then
  echo "testar_datas.sh: failed on ${falhas[*]}" >&2
  exit 1
fi
echo "testar_datas.sh: passed on $datas"
