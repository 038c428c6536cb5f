#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, if any
# is missing. Run as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins
  libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libsimpleini-dev
  liblzma-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth
  qt6-translations-l10n
  desktop-file-utils appstream shared-mime-info
  dpkg-dev file
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
