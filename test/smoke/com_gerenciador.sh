#!/usr/bin/env bash
# Runs a program on the current X display under a light window manager
# (openbox), for the screen tests that must pass with one as without:
#   com_gerenciador.sh [--painel <pixels>] <program> [arguments...]
# --painel keeps that many pixels at the screen's foot out of the work
# area, as a desktop's panel does.
set -euo pipefail
command -v openbox >/dev/null || { echo "com_gerenciador: openbox is missing (scripts/instalar.sh installs it)" >&2; exit 1; }
opcoes=(--sm-disable)
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
if [ "${1:-}" = "--painel" ]; then
  sed "s|<bottom>0</bottom>|<bottom>$2</bottom>|" /etc/xdg/openbox/rc.xml > "$pasta/rc.xml"
  grep -q "<bottom>$2</bottom>" "$pasta/rc.xml" || { echo "com_gerenciador: no bottom margin in openbox's rc.xml" >&2; exit 1; }
  opcoes+=(--config-file "$pasta/rc.xml")
  shift 2
fi
openbox "${opcoes[@]}" >"$pasta/openbox.log" 2>&1 &
gerenciador=$!
trap 'kill "$gerenciador" 2>/dev/null || true; rm -rf "$pasta"' EXIT
# The manager is up once it answers for the desktops of the screen. A loaded
# machine may hold back its start for long; one that ends first, or never
# answers, is reported with its messages and xdotool's last answer.
respondeu=0
ultima="(not asked)"
for _ in $(seq 1 450); do
  ultima=$(xdotool get_num_desktops 2>&1) && { respondeu=1; break; }
  kill -0 "$gerenciador" 2>/dev/null || break
  sleep 0.2
done
if [ "$respondeu" -eq 0 ]; then
  if kill -0 "$gerenciador" 2>/dev/null; then
    echo "com_gerenciador: openbox (pid $gerenciador) did not answer xdotool get_num_desktops within 90 s; xdotool said: $ultima" >&2
  else
    estado=0
    wait "$gerenciador" || estado=$?
    echo "com_gerenciador: openbox ended with $estado before it answered; xdotool said: $ultima" >&2
  fi
  echo "com_gerenciador: openbox's messages:" >&2
  tail -n 20 "$pasta/openbox.log" >&2
  exit 1
fi
"$@"
