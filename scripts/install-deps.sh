#!/usr/bin/env bash
# Installs, with apt-get, every Debian package the project needs that is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libcurl4-openssl-dev zlib1g-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 openssl
  xvfb xauth xdotool x11-utils imagemagick fonts-liberation2
  clang libclang-rt-14-dev
  hyperfine curl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
