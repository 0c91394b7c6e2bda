#!/usr/bin/env bash
# Puts, under the names of the PAF-ECF file list, the built files that fill
# those roles into the installation folder, so that the identification
# file's digests (N3) cover the code that runs. Names with no built
# counterpart are left absent: their digest stays blank.
#   liga_arquivos_paf.sh [--copias] BUILD INSTALACAO
# Plain: links to the build folder's files (the tests' programs run there).
# --copias: installs the programs and the system's libraries into the
# installation folder first, stripped, as a shop installs them (`cmake
# --install`, component programas), and links the names to those copies;
# the stand-ins of outside libraries stay linked to the build folder.
set -euo pipefail
copias=0
if [ "${1:-}" = --copias ]; then copias=1; shift; fi
build=$(cd "$1" && pwd)
instalacao=$2
mkdir -p "$instalacao"
if [ "$copias" = 1 ]; then
  # Installed beside the folder and then renamed into it one file at a
  # time: a program still running from an earlier copy keeps its own.
  temporaria=$(mktemp -d "$instalacao/.instalando.XXXXXX")
  trap 'rm -rf "$temporaria"' EXIT
  cmake --install "$build" --component programas --prefix "$temporaria" --strip > /dev/null
  for arquivo in "$temporaria"/* "$temporaria"/.[!.]*; do
    [ -e "$arquivo" ] || [ -L "$arquivo" ] || continue
    mv -f "$arquivo" "$instalacao/"
  done
fi
# name in the list -> built file, relative to the build folder
mapa=(
  "VbCaixa.EXE=vbcaixa/vbcaixa"
  "VbPivo.EXE=vbpivo/vbpivo"
  "VbPreVenda.EXE=vbprevenda/vbprevenda"
  "VbDocVenda.EXE=vbdocvenda/vbdocvenda"
  "VbOficina.EXE=vboficina/vboficina"
  "VbNotas.EXE=vbnotas/vbnotas"
  "VbServidor.EXE=vbservidor/vbservidor"
  "VbNucleo.DLL=vbnucleo/libvbnucleo.so"
  "VbTelas.DLL=vbtelas/libvbtelas.so"
  "VbDriver.DLL=simuladores/ecf/libvbdriver.so"
  "VbPesagem.DLL=simuladores/balanca/libvbpesagem.so"
)
for par in "${mapa[@]}"; do
  nome=${par%%=*}
  alvo="$build/${par#*=}"
  copia=$(basename "$alvo")
  if [ "$copias" = 1 ] && [ -f "$instalacao/$copia" ] && [ ! -L "$instalacao/$copia" ]; then
    ln -sfn "$copia" "$instalacao/$nome"
  elif [ -e "$alvo" ]; then
    ln -sfn "$alvo" "$instalacao/$nome"
  else
    rm -f "$instalacao/$nome"
  fi
done
