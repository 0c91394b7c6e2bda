#!/usr/bin/env bash
# Runs a command on an X display of its own. Xvfb picks a free display
# number itself (-displayfd), so screen tests started together never race
# for one, as two `xvfb-run -a` starting at once can. GLib and GTK
# criticals abort the command (G_DEBUG=fatal-criticals).
#   xvfb.sh [-s "<Xvfb screen args>"] command args...
set -euo pipefail
tela="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then tela=$2; shift 2; fi
pasta=$(mktemp -d)
mkfifo "$pasta/numero"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp $tela 3>"$pasta/numero" 2>"$pasta/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$pasta"' EXIT
numero=""
read -r -t 60 numero <"$pasta/numero" || true
if [ -z "$numero" ]; then
  echo "xvfb.sh: Xvfb did not start" >&2
  cat "$pasta/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$numero"
unset WAYLAND_DISPLAY
# A GTK critical is a control laid out or sized wrongly: it ends the test.
export G_DEBUG="${G_DEBUG:+$G_DEBUG,}fatal-criticals"
set +e
"$@"
estado=$?
exit "$estado"
