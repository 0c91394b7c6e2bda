#!/usr/bin/env bash
# Sets up a demo site on this machine and opens the launcher (VbPivo), from
# which every program starts; with a word, one program alone:
#   executar.sh             the launcher
#   executar.sh caixa       the till alone, with its own login (a till-only machine)
#   executar.sh controle    VbControle, the COO-log viewer
#   executar.sh resumo      VbResumo, the summary maps (the till's machine: its printer)
#   executar.sh notas       VbNotas, the issued coupons and their invoices
#   executar.sh prevenda    VbPreVenda, the pre-sales, on a salesperson's settings
#                           (the till's without its fiscal printer, the
#                           non-fiscal printer stand-in in use; its own user
#                           settings in VB_REGISTRY/vendedor)
#   executar.sh docvenda    VbDocVenda, the DAVs
#   executar.sh oficina     VbOficina, the service orders (DAV-OS)
#   executar.sh perifericos VbPerifericos, the device settings
#   executar.sh envio-cupons / envio-perif  the export programs
#   executar.sh adiciona-caixa [N]  another till of this site (N 2 to 999; none:
#                           the next free number): its own settings folder
#                           VB_REGISTRY/caixaN and installation, its printer
#                           stand-in with serial ZV2026ECF<N, 11 digits>
#                           registered in the ERP and imported through the
#                           site's server, its own card-manager stand-in,
#                           and the till on the site's server (started when
#                           none runs); given N again, that till starts again
#   executar.sh servidor    the site's server alone, with no program and no
#                           display, until the command gets SIGTERM (then it
#                           waits for the site's other programs): the shop's
#                           server machine, which tills of other machines
#                           (or runs) join for as long as it runs
# Arguments after the word go to that program. The set-up:
# installs what is missing and builds the programs it runs (the test
# command builds the tests); makes the demo keys and certificate and the
# demo passwords (once, mode 0600, never printed); creates the ERP
# stand-in's demo company and imports it into the server's company folder;
# programs the software printer; starts the server program on a free
# loopback port and the card-manager stand-in; writes the master records
# through the server; links the programs into the installation folder under
# the names the launcher starts them by; makes a demo service access code
# for the launcher's -C (once, mode 0600, never printed). Service mode:
# executar.sh -C"$VB_REGISTRY/codigo_servico_demo" names the file that holds
# the code (-C- reads it from standard input); the code itself is refused,
# since any process of the machine reads a command line. The server and the
# stand-ins stop when the program and everything the launcher started have
# ended. One server serves a site: a second run on the same settings finds
# the first run's server by its lock (servidor.trava in the settings folder)
# and starts its program on it, without setting the site up again; the first
# run then stops its server only once the programs of both have ended.
# Settings go to VB_REGISTRY (default ~/.config/vbqh).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

palavra=pivo
case "${1:-}" in
  caixa|controle|resumo|notas|prevenda|docvenda|oficina|perifericos|envio-cupons|envio-perif|adiciona-caixa|servidor) palavra=$1; shift ;;
  -*|"") ;;
  *) echo "executar: unknown program '$1' (caixa, controle, resumo, notas, prevenda, docvenda, oficina, perifericos, envio-cupons, envio-perif, adiciona-caixa, servidor, or none for the launcher)" >&2; exit 2 ;;
esac
numero_caixa=""
if [ "$palavra" = adiciona-caixa ]; then
  case "${1:-}" in
    [0-9]|[0-9][0-9]|[0-9][0-9][0-9])
      numero_caixa=$((10#$1)); shift
      if [ "$numero_caixa" -lt 2 ]; then
        echo "executar: a till added to the site is numbered 2 to 999 (1 is the site's own)" >&2
        exit 2
      fi ;;
  esac
fi

if [ "$palavra" = pivo ]; then
  for argumento in "$@"; do
    case "$argumento" in
      -C-|/C-) ;;
      -C*|/C*)
        if [ ! -f "${argumento:2}" ]; then
          echo "executar: -C takes the file that holds the service code (mode 0600), or - for standard input; never the code itself" >&2
          exit 2
        fi ;;
    esac
  done
fi

if [ "$palavra" != servidor ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "executar: no display (DISPLAY and WAYLAND_DISPLAY are empty); without a screen run: xvfb-run -a bash scripts/executar.sh" >&2
  exit 2
fi

# VB_SEM_PREPARO=1: the tree is already built (the end-to-end test); its
# programs run from that build folder, linked into the installation folder.
# Otherwise the run builds only what it runs in an optimised folder of its
# own (build-rel; the tests keep build/) and installs the programs and the
# system's libraries into the installation folder stripped, as a shop
# installs them, and runs those copies.
copias=0
if [ "${VB_SEM_PREPARO:-0}" != 1 ]; then
  "$raiz/scripts/instalar.sh"
  export VB_BUILD_DIR=${VB_BUILD_DIR:-$raiz/build-rel}
  export VB_BUILD_TYPE=${VB_BUILD_TYPE:-RelWithDebInfo}
  "$raiz/scripts/compilar.sh" programas
  copias=1
fi
build=${VB_BUILD_DIR:-$raiz/build}
build=$(cd "$build" && pwd)
export VB_REGISTRY=${VB_REGISTRY:-$HOME/.config/vbqh}
if [ "$palavra" = adiciona-caixa ] && [ ! -s "$VB_REGISTRY/senhas_demo" ]; then
  echo "executar: adiciona-caixa joins an existing demo site; $VB_REGISTRY holds none (run executar.sh first)" >&2
  exit 2
fi
mkdir -p "$VB_REGISTRY"
chmod 700 "$VB_REGISTRY"
VB_REGISTRY=$(cd "$VB_REGISTRY" && pwd)

# Runs on one settings folder set it up one at a time (descriptor 8, held
# until this run's server answers or another run's server is found, and by
# the run that stops its server while it does); the server holds
# servidor.trava for as long as it runs; every run's programs hold
# programas.trava shared, taken before descriptor 8 is let go.
exec 8>> "$VB_REGISTRY/executar.trava"
if ! flock -n -x 8; then
  echo "executar: another run on $VB_REGISTRY is setting the site up or stopping its server; waiting for it"
  flock -x 8
fi
trava_servidor="$VB_REGISTRY/servidor.trava"
arquivo_porta="$VB_REGISTRY/servidor.porta"
servidor_proprio=1
if ! flock -n -x "$trava_servidor" true; then servidor_proprio=0; fi

"$raiz/scripts/chave_demo.sh" "$VB_REGISTRY"

# The demo users' passwords (supervisor, cashier, salesperson), upper case
# as the login sends them; read them with: cat "$VB_REGISTRY/senhas_demo".
senhas="$VB_REGISTRY/senhas_demo"
if [ ! -e "$senhas" ]; then
  (
    umask 077
    temporario=$(mktemp "$VB_REGISTRY/.senhas.XXXXXX")
    for _ in 1 2 3; do openssl rand -hex 5 | tr 'a-f' 'A-F'; done > "$temporario"
    mv -n "$temporario" "$senhas"
  )
fi
rc=0
"$build/simuladores/erp/vberp_demo" --senhas "$senhas" --biblioteca "$build/simuladores/erp" || rc=$?
# 2: the demo company is already there.
if [ "$rc" -ne 0 ] && [ "$rc" -ne 2 ]; then exit "$rc"; fi

# The site's base is set up only while no server runs on it.
if [ "$servidor_proprio" = 1 ]; then "$build/vbservidor/vbdemo" base --mensagens "$raiz/dados"; fi
# The report program sits in the ERP's folder; it records the ERP's local
# data folder ("LocalVelmo") the report screens require.
if [ -x "$build/simuladores/erp/VbListagens" ]; then "$build/simuladores/erp/VbListagens" --configura; fi
# The built programs and libraries under the PAF file list's names in the
# installation folder (the Path the demo set-up wrote).
instalacao=$(sed -n '/^\[SOFTWARE\\ZV Revevuvo\\RE RUR\]/I,/^\[/{s/^Path=//Ip}' "$VB_REGISTRY/maquina.ini" | tr -d '\r' | head -n 1)
instalacao=${instalacao:-$VB_REGISTRY/instalacao}
if [ "$copias" = 1 ]; then
  "$raiz/scripts/liga_arquivos_paf.sh" --copias "$build" "$instalacao"
else
  "$raiz/scripts/liga_arquivos_paf.sh" "$build" "$instalacao"
fi
# A program of the build folder as this run runs it: its installed copy, or
# the build's own file.
programa_de() {
  local copia
  copia="$instalacao/$(basename "$1")"
  if [ "$copias" = 1 ] && [ -f "$copia" ] && [ ! -L "$copia" ]; then
    echo "$copia"
  else
    echo "$build/$1"
  fi
}
# The programs the launcher starts, by the bare names of its menu; one not
# built yet stays absent (the launcher says "Nome do executável inválido.").
for par in VbCaixa=vbcaixa/vbcaixa VbResumo=vbresumo/vbresumo VbPerifericos=simuladores/perifericos/vbperifericos \
           VbNotas=vbnotas/vbnotas VbPreVenda=vbprevenda/vbprevenda VbDocVenda=vbdocvenda/vbdocvenda \
           VbOficina=vboficina/vboficina \
           VbEnvioCupons=simuladores/envio/vbenviocupons VbEnvioPerif=simuladores/envio/vbenvioperif; do
  alvo=$(programa_de "${par#*=}")
  if [ -x "$alvo" ]; then
    ln -sfn "$alvo" "$instalacao/${par%%=*}"
  else
    rm -f "$instalacao/${par%%=*}"
  fi
done

# The launcher's service access code: only its salted hash is stored in the
# machine settings; the demo code is in codigo_servico_demo (mode 0600), the
# file that -C names (-C- reads the code from standard input instead).
pivo=$(programa_de vbpivo/vbpivo)
if [ -x "$pivo" ] && ! grep -qi '^CodigoServico=' "$VB_REGISTRY/maquina.ini"; then
  (
    umask 077
    openssl rand -hex 4 | tr 'a-f' 'A-F' > "$VB_REGISTRY/codigo_servico_demo"
    "$pivo" --define-codigo-servico < "$VB_REGISTRY/codigo_servico_demo"
  )
fi

# Everything started from here stops when the script ends.
trabalho=$(mktemp -d)
pids=()
encerra() {
  trap - EXIT INT TERM
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  # A few seconds to end cleanly, then they are stopped.
  for _ in $(seq 1 50); do
    vivos=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && vivos=1; done
    [ "$vivos" -eq 0 ] && break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$trabalho"
}
trap encerra EXIT
trap 'exit 130' INT TERM

porta=""
if [ "$servidor_proprio" = 0 ]; then
  porta=$(sed -n '1{/^[0-9][0-9]*$/p}' "$arquivo_porta" 2>/dev/null || true)
  if [ -z "$porta" ]; then
    echo "executar: a server program runs on $VB_REGISTRY but its port ($arquivo_porta) is unreadable" >&2
    exit 1
  fi
  echo "executar: the site's server program already runs on 127.0.0.1:$porta; this run uses it"
else
# The port is read from the output file this run made before the start, and
# only from a whole line: never from a file or a line not yet written. The
# server holds the site's server lock (descriptor 9, its own) while it runs.
: > "$trabalho/servidor.out"
rm -f "$arquivo_porta"
(
  exec 9>> "$trava_servidor"
  flock -n -x 9 || exit 75
  exec "$(programa_de vbservidor/vbservidor)" --porta 0
) 8>&- > "$trabalho/servidor.out" 2> "$trabalho/servidor.err" &
pids+=($!)
for _ in $(seq 1 600); do
  while IFS= read -r linha; do
    case $linha in
      "vbservidor: porta "[0-9]*) porta=${linha#vbservidor: porta } ;;
    esac
  done < "$trabalho/servidor.out"
  [ -n "$porta" ] && break
  if ! kill -0 "${pids[0]}" 2>/dev/null; then
    cat "$trabalho/servidor.err" >&2
    echo "executar: the server program did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$porta" ]; then echo "executar: the server program did not answer" >&2; exit 1; fi
echo "executar: server program on 127.0.0.1:$porta"
"$build/vbservidor/vbdemo" canal --porta "$porta"
"$build/vbservidor/vbdemo" mestre --senhas "$senhas"
"$build/vbservidor/vbdemo" pvdav --senhas "$senhas"

"$build/simuladores/tef/vbtef" --configura
"$build/simuladores/tef/vbtef" 8>&- &
pids+=($!)
# What a later run on this site reads to join this server.
temporario=$(mktemp "$VB_REGISTRY/.porta.XXXXXX")
echo "$porta" > "$temporario"
mv -f "$temporario" "$arquivo_porta"
fi
# Another till of the site: its machine's own settings folder and
# installation, its printer in the company's records (the ERP's list, then
# the import through the server, as the supervisor's import screen does)
# and its own card manager; its program holds this site's lock below, so
# the site's server stays while it runs. Set up under the set-up lock, so
# that two runs never take the same number.
if [ "$palavra" = adiciona-caixa ]; then
  if [ -z "$numero_caixa" ]; then
    numero_caixa=2
    while [ -e "$VB_REGISTRY/caixa$numero_caixa" ]; do numero_caixa=$((numero_caixa + 1)); done
    if [ "$numero_caixa" -gt 999 ]; then echo "executar: the site has 999 tills already" >&2; exit 2; fi
  fi
  pasta_caixa="$VB_REGISTRY/caixa$numero_caixa"
  mkdir -p "$pasta_caixa"
  chmod 700 "$pasta_caixa"
  serie_caixa=$(VB_REGISTRY="$pasta_caixa" "$build/vbservidor/vbdemo" caixa --site "$VB_REGISTRY" --numero "$numero_caixa")
  "$build/simuladores/erp/vberp_demo" --impressora "$serie_caixa" --caixa "$numero_caixa"
  "$build/vbservidor/vbdemo" cadastros --senhas "$senhas"
  instalacao_caixa="$pasta_caixa/instalacao"
  if [ "$copias" = 1 ]; then
    "$raiz/scripts/liga_arquivos_paf.sh" --copias "$build" "$instalacao_caixa"
  else
    "$raiz/scripts/liga_arquivos_paf.sh" "$build" "$instalacao_caixa"
  fi
  for par in VbCaixa=vbcaixa/vbcaixa VbPerifericos=simuladores/perifericos/vbperifericos; do
    alvo=$(programa_de "${par#*=}")
    if [ -x "$alvo" ]; then ln -sfn "$alvo" "$instalacao_caixa/${par%%=*}"; fi
  done
  VB_REGISTRY="$pasta_caixa" "$build/simuladores/tef/vbtef" --configura
  VB_REGISTRY="$pasta_caixa" "$build/simuladores/tef/vbtef" 8>&- &
  pids+=($!)
  echo "executar: till $numero_caixa (printer $serie_caixa) on the site's server, settings in $pasta_caixa"
fi

# The program and whatever it starts inherit a shared lock on this file
# (descriptor 7), in the site's settings folder so that the programs of
# every run on this site hold it; it is taken before the set-up lock is let
# go, so that a server found here is not stopped under this run's program.
trava="$VB_REGISTRY/programas.trava"
exec 7>> "$trava"
flock -s 7
flock -u 8

# The server alone holds the site's programs lock as a program would; once
# interrupted it ends as a program's run does: the server it started stops
# only after every other run's programs on the site have ended.
if [ "$palavra" = servidor ]; then
  echo "executar: the site's server program runs on 127.0.0.1:$porta until this command is interrupted"
  parar=0
  trap 'parar=1' INT TERM
  while [ "$parar" = 0 ]; do
    sleep 1 &
    wait $! || true
  done
  trap 'exit 130' INT TERM
  programa=""
fi

case "$palavra" in
  pivo) programa=$(programa_de vbpivo/vbpivo) ;;
  caixa|adiciona-caixa) programa=$(programa_de vbcaixa/vbcaixa) ;;
  controle) programa=$(programa_de vbcontrole/vbcontrole) ;;
  resumo) programa=$(programa_de vbresumo/vbresumo) ;;
  notas) programa=$(programa_de vbnotas/vbnotas) ;;
  prevenda) programa=$(programa_de vbprevenda/vbprevenda) ;;
  docvenda) programa=$(programa_de vbdocvenda/vbdocvenda) ;;
  oficina) programa=$(programa_de vboficina/vboficina) ;;
  perifericos) programa=$(programa_de simuladores/perifericos/vbperifericos) ;;
  envio-cupons) programa=$(programa_de simuladores/envio/vbenviocupons) ;;
  envio-perif) programa=$(programa_de simuladores/envio/vbenvioperif) ;;
esac
if [ "$palavra" != servidor ] && [ ! -x "$programa" ]; then
  echo "executar: set-up done; $(basename "$programa") is not built yet"
  exit 0
fi
# The pre-sale program on the till's machine is read-only (a fiscal printer
# is configured there): it runs on a salesperson's settings, a copy of the
# machine settings without the fiscal printer's maker (same server,
# certificate, installation folder and keys), with its own user settings.
if [ "$palavra" = prevenda ]; then
  vendedor="$(cd "$VB_REGISTRY" && pwd)/vendedor"
  "$build/davcomum/vb_prepara_vendedor" "$vendedor"
  export VB_REGISTRY="$vendedor"
fi
if [ "$palavra" = adiciona-caixa ]; then export VB_REGISTRY="$pasta_caixa"; fi
rc=0
if [ "$palavra" != servidor ]; then "$programa" "$@" 8>&- || rc=$?; fi
exec 7>&-
# The server and the stand-ins stop only once the programs of every run on
# this site have ended. The wait for them leaves the set-up lock free, so a
# later run joins the server at once; the lock is taken only to see that no
# program lives, and kept while the server stops, so no run joins it then.
if [ "$servidor_proprio" = 1 ]; then
  avisado=0
  while :; do
    flock -x 8
    if flock -n -x "$trava" true; then break; fi
    flock -u 8
    if [ "$avisado" = 0 ]; then
      echo "executar: programs of another run on this site still use its server program; it stops once they end"
      avisado=1
    fi
    flock -x "$trava" true
  done
fi
exit "$rc"
