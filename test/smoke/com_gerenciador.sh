#!/usr/bin/env bash
# Runs a program on the current X display under a light window manager
# (openbox), for the screen tests that must pass with one as without:
#   com_gerenciador.sh <program> [arguments...]
set -euo pipefail
command -v openbox >/dev/null || { echo "com_gerenciador: openbox is missing (scripts/instalar.sh installs it)" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
gerenciador=$!
trap 'kill "$gerenciador" 2>/dev/null || true' EXIT
# The manager is up once it answers for the desktops of the screen.
for _ in $(seq 1 100); do
  xdotool get_num_desktops >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool get_num_desktops >/dev/null 2>&1 || { echo "com_gerenciador: openbox did not start" >&2; exit 1; }
"$@"
