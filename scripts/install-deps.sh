#!/usr/bin/env bash
# Installs the Debian 12 packages that one purpose needs, and only those that are missing, so a
# second call is quick. Each purpose takes the groups of packages below that it needs:
#   run      build the program and start it (scripts/run.sh)
#   test     everything the test command checks, the web build's tests included: the sanitizer
#            and fuzz builds, the window, Xvfb and accessibility-bus tests, the formatting check
#            (scripts/test.sh, fuzz.sh, soak.sh, bench.sh)
#   package  the Debian package and lintian (scripts/package.sh), with the web folder it installs
#   web      the core as WebAssembly and the page's folder (scripts/web.sh), its tests under
#            Node.js and in Debian's Chromium (scripts/web-test.sh)
#   all      every group
#   scripts/install-deps.sh [run|test|package|web|all]...   (default: all)
set -euo pipefail

# Each package stands in one group; a purpose is made of groups, so nothing is listed twice.

# Compiling anything of ours, the program or the web build. ccache makes a second build of the
# same sources quick; lld links faster than ld.bfd. zlib deflates the PNG pictures and
# libqrencode draws the worksheets' QR codes: the programs link both (the window through the
# classroom library), and the web build compiles the same versions' sources.
build_packages=(
  build-essential cmake ninja-build ccache lld zlib1g-dev libqrencode-dev
)

# The program's window. The window's fonts are substituted by fontconfig from these two.
# Without a display, run.sh starts the program under xvfb-run. Qt Multimedia plays the curve
# heard.
window_packages=(
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-multimedia-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth
)

# What the core's tests need natively and as WebAssembly: GoogleTest (the web build compiles it
# from Debian's sources), and python3, which runs emcc, serves the web folder and runs the
# command-line tool's mathematics check and the bus test.
check_packages=(
  libgtest-dev python3
)

# The checks of the test command, the fuzz targets and the benchmarks. libgmock-dev: nothing of
# ours uses gmock, but Debian's GoogleTest CMake package checks that its files are there.
# clang-format is the formatting check; clang and its runtimes build the fuzz targets; git lists
# the files to check; pkg-config finds xcb for the start-up benchmark. The Xvfb tests need a
# window manager, the clipboard and window tools, and ImageMagick for their pictures; the bus
# test the accessibility bus and its Python bindings. zbar scans the worksheets' QR codes back.
# Firefox opens the page as one file in a second browser engine.
test_packages=(
  git clang-format clang libclang-rt-14-dev pkg-config
  qt6-base-dev-tools libgmock-dev libbenchmark-dev libmuparser-dev libxcb1-dev
  x11-utils imagemagick openbox xclip xdotool zbar-tools
  at-spi2-core dbus-x11 python3-pyatspi qt6-gtk-platformtheme firefox-esr
)

# The web build: Debian's Emscripten (it brings its clang, lld, binaryen and Node.js's acorn),
# Node.js to run the core's tests and compare the module with the command-line tool, npm for the
# browser test's puppeteer-core, driving Debian's Chromium. The zlib and libqrencode sources come
# from Debian's archive through apt (scripts/web-sources.sh, bzip2 for their tar files); brotli
# measures what a server sends.
web_packages=(
  emscripten nodejs npm bzip2 brotli chromium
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
    run) groups=(build window) ;;
    web) groups=(build check web) ;;
    test) groups=(build window check test web) ;;
    package) groups=(build window check web package) ;;
    all) groups=(build window check test web package) ;;
    *)
      echo "usage: $0 [run|test|package|web|all]..." >&2
      exit 2
      ;;
  esac
  for group in "${groups[@]}"; do
    list="${group}_packages[@]"
    packages+=("${!list}")
  done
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
