#!/usr/bin/env bash
# Links, under the names of the PAF-ECF file list, the built files that fill
# those roles into the installation folder, so that the identification
# file's digests (N3) cover the code that runs. Names with no built
# counterpart are left absent: their digest stays blank.
#   liga_arquivos_paf.sh BUILD INSTALACAO
set -euo pipefail
build=$(cd "$1" && pwd)
instalacao=$2
mkdir -p "$instalacao"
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
  if [ -e "$alvo" ]; then
    ln -sfn "$alvo" "$instalacao/$nome"
  else
    rm -f "$instalacao/$nome"
  fi
done
