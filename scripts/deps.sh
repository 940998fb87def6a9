#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tessarol need.
# Idempotent: when everything is present it only runs dpkg-query and returns.
set -euo pipefail

PKGS=(
  build-essential clang cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libjpeg-dev zlib1g-dev libzip-dev libfreetype-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
