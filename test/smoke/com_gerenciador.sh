#!/usr/bin/env bash
# Runs a program on the current X display under a light window manager
# (openbox), for the screen tests that must pass with one as without:
#   com_gerenciador.sh [--painel <pixels>] <program> [arguments...]
# --painel keeps that many pixels at the screen's foot out of the work
# area, as a desktop's panel does.
set -euo pipefail
command -v openbox >/dev/null || { echo "com_gerenciador: openbox is missing (scripts/instalar.sh installs it)" >&2; exit 1; }
opcoes=(--sm-disable)
if [ "${1:-}" = "--painel" ]; then
  pasta=$(mktemp -d)
  trap 'rm -rf "$pasta"' EXIT
  sed "s|<bottom>0</bottom>|<bottom>$2</bottom>|" /etc/xdg/openbox/rc.xml > "$pasta/rc.xml"
  grep -q "<bottom>$2</bottom>" "$pasta/rc.xml" || { echo "com_gerenciador: no bottom margin in openbox's rc.xml" >&2; exit 1; }
  opcoes+=(--config-file "$pasta/rc.xml")
  shift 2
fi
openbox "${opcoes[@]}" >/dev/null 2>&1 &
gerenciador=$!
trap 'kill "$gerenciador" 2>/dev/null || true; rm -rf "${pasta:-}"' EXIT
# The manager is up once it answers for the desktops of the screen.
for _ in $(seq 1 100); do
  xdotool get_num_desktops >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool get_num_desktops >/dev/null 2>&1 || { echo "com_gerenciador: openbox did not start" >&2; exit 1; }
"$@"
