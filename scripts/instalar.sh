#!/usr/bin/env bash
# Installs every Debian package the project needs; installs only what is missing.
set -euo pipefail
pacotes=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libssl-dev openssl zlib1g-dev libtinyxml2-dev libsqlite3-dev
  libwxgtk3.2-dev libcairo2-dev libglib2.0-dev xvfb xauth xdotool openbox xdg-utils python3
  libxml2-utils sqlite3 poppler-utils faketime
  libgrpc++-dev protobuf-compiler-grpc libprotobuf-dev protobuf-compiler
)
faltando=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${faltando[@]}"
fi
