#!/usr/bin/env bash
# Makes a demo EAD signing key pair and a demo digest salt when none exist,
# in the settings folder (VB_REGISTRY, else ~/.config/vbqh) or the folder
# given as the first argument. The program finds them there under their
# default names unless the machine settings name other files. Existing files
# are never replaced. Secrets get mode 0600 and are never printed.
# Demo material only: fiscal use needs the key pair registered for the program.
set -euo pipefail

pasta=${1:-${VB_REGISTRY:-$HOME/.config/vbqh}}
chave="$pasta/ChaveEAD.pem"
publica="$pasta/ChaveEAD_publica.pem"
complemento="$pasta/ComplementoMD5.bin"
certificado="$pasta/ServidorCertificado.pem"
chave_servidor="$pasta/ServidorChave.pem"

command -v openssl >/dev/null || { echo "chave_demo: openssl not found" >&2; exit 1; }
umask 077
mkdir -p "$pasta"

# Each file is made under a temporary name and moved into place, so an
# interrupted run never leaves a half-written secret behind.
temporario=$(mktemp "$pasta/.chave_demo.XXXXXX")
trap 'rm -f "$temporario"' EXIT

if [ ! -e "$chave" ]; then
  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out "$temporario" 2>/dev/null
  chmod 600 "$temporario"
  mv -n "$temporario" "$chave"
  echo "chave_demo: created demo EAD key $chave"
  rm -f "$publica"
fi

if [ ! -e "$publica" ]; then
  openssl pkey -in "$chave" -pubout -out "$temporario"
  chmod 644 "$temporario"
  mv -n "$temporario" "$publica"
  echo "chave_demo: created public key $publica"
fi

if [ ! -e "$complemento" ]; then
  openssl rand -out "$temporario" 1158
  chmod 600 "$temporario"
  mv -n "$temporario" "$complemento"
  echo "chave_demo: created demo digest salt $complemento"
fi

# The server program's TLS key and self-signed certificate (name
# "vbservidor"); clients trust exactly this certificate, copied to them.
if [ ! -e "$chave_servidor" ]; then
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 3650 \
    -subj "/CN=vbservidor" -addext "subjectAltName=DNS:vbservidor" \
    -keyout "$temporario" -out "$certificado" 2>/dev/null
  chmod 600 "$temporario"
  mv -n "$temporario" "$chave_servidor"
  echo "chave_demo: created demo server key $chave_servidor and certificate $certificado"
fi

for segredo in "$chave" "$complemento" "$chave_servidor"; do
  modo=$(stat -c %a "$segredo")
  if [ "$modo" != "600" ] && [ "$modo" != "400" ]; then
    echo "chave_demo: warning: $segredo has mode $modo; the program refuses it until it is 0600" >&2
  fi
done
