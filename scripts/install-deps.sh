#!/usr/bin/env bash
# Installs the Debian 12 packages that one purpose needs, and only those that are missing, so a
# second call is quick. One list per purpose; a purpose includes the ones it builds on:
#   run      build the program and start it (scripts/run.sh)
#   test     everything the test command checks, the web build's tests included: the sanitizer and fuzz builds, the window,
#            Xvfb and accessibility-bus tests, the formatting check (scripts/test.sh, fuzz.sh,
#            soak.sh, bench.sh)
#   package  the Debian package and lintian (scripts/package.sh), with the web folder it installs
#   web      the core as WebAssembly and the page's folder (scripts/web.sh), its tests under
#            Node.js and in Debian's Chromium (scripts/web-test.sh)
#   all      every list
#   scripts/install-deps.sh [run|test|package|web|all]...   (default: all)
set -euo pipefail

# Building and starting the program. ccache makes a second build of the same sources quick;
# lld links faster than ld.bfd. The window's fonts are substituted by fontconfig from these two.
# Without a display, run.sh starts the program under xvfb-run.
run_packages=(
  build-essential cmake ninja-build ccache lld
  qt6-base-dev qt6-qpa-plugins libgl-dev zlib1g-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth
)

# The checks of the test command, the fuzz targets and the benchmarks. libgmock-dev: nothing of
# ours uses gmock, but Debian's GoogleTest CMake package checks that its files are there.
# clang-format is the formatting check; clang and its runtimes build the fuzz targets; git lists
# the files to check; pkg-config finds xcb for the start-up benchmark. The Xvfb tests need a window manager, the clipboard and window tools, and
# ImageMagick for their pictures; the bus test the accessibility bus and its Python bindings.
test_packages=(
  git clang-format clang libclang-rt-14-dev pkg-config
  qt6-base-dev-tools libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libxcb1-dev
  x11-utils imagemagick openbox xclip xdotool
  at-spi2-core dbus-x11 python3 python3-pyatspi qt6-gtk-platformtheme
)

# The web build: Debian's Emscripten (it brings its clang, lld, binaryen and Node.js's acorn),
# Node.js to run the core's tests and compare the module with the command-line tool, npm for the
# browser test's puppeteer-core, driving Debian's Chromium. The core's tests compile GoogleTest
# from Debian's sources (libgtest-dev); the zlib sources come from Debian's archive through apt
# (scripts/web-zlib.sh, bzip2 for their tar file). python3 serves the folder; brotli measures
# what a server sends.
web_packages=(
  build-essential cmake ninja-build ccache zlib1g-dev
  emscripten nodejs npm libgtest-dev bzip2 python3 brotli chromium
)

# Making the Debian package: dpkg-shlibdeps reads the programs' dependencies, lintian checks it.
package_packages=(
  dpkg-dev file lintian
)

purposes=("$@")
if [ ${#purposes[@]} -eq 0 ]; then
  purposes=(all)
fi
packages=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
    package) packages+=("${run_packages[@]}" "${package_packages[@]}" "${web_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    all) packages+=("${run_packages[@]}" "${test_packages[@]}" "${package_packages[@]}" "${web_packages[@]}") ;;
    *)
      echo "usage: $0 [run|test|package|web|all]..." >&2
      exit 2
      ;;
  esac
done

# What the installed packages provide counts as installed: a Node.js from elsewhere that
# provides npm must not make apt replace it with Debian's npm and its older Node.js.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null \
  | awk -F'|' '$1 ~ /^ii/ { print $2 }' | tr ',' '\n' | sed 's/([^)]*)//; s/ //g' | sort -u)
missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
    && ! grep -qxF "$p" <<<"$provided"; then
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
