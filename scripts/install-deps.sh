#!/usr/bin/env bash
# Installs every Debian 12 package that building, running, testing, benchmarking and
# fuzzing Quadrivia and making its Debian package need. Only missing packages are installed,
# so a second run is quick.
set -euo pipefail

# libgmock-dev: nothing of ours uses gmock, but Debian's GoogleTest CMake package checks that
# its files are there. ccache makes a second build of the same sources quick; clang-format is
# the test command's formatting check.
packages=(
  build-essential cmake ninja-build pkg-config git ccache clang-format
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick openbox xclip xdotool libxcb1-dev
  fonts-dejavu-core fonts-liberation
  at-spi2-core dbus-x11 python3-pyatspi qt6-gtk-platformtheme
  dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
