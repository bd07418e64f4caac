#!/usr/bin/env bash
# Lays out the sources of the zlib the desktop build links (Debian's zlib1g), for the web build
# to compile to WebAssembly: the PNG pictures inside a worksheet are deflated by zlib, and only
# the same zlib gives the same bytes. Emscripten's own zlib port would be downloaded from
# elsewhere and be another version; Debian's source package is fetched with apt, from the
# archive the machine already uses, through a private source list (the system's apt
# configuration is left as it is). A second call finds the folder and does nothing.
#   scripts/web-zlib.sh [FOLDER]   -> FOLDER (default build-web-deps/zlib, where the web preset
#                                     looks) holding deflate.c etc.
set -euo pipefail

folder=${1:-$(cd "$(dirname "$0")/.." && pwd)/build-web-deps/zlib}
version=$(dpkg-query -W -f='${Version}' zlib1g 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "web-zlib: zlib1g is not installed, so there is no desktop zlib to match" >&2
  exit 1
fi
target="$folder"
if [ -f "$target/deflate.c" ] && [ -f "$target/.debian-version" ] \
  && [ "$(cat "$target/.debian-version")" = "$version" ]; then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts" "$work/lists/partial" "$work/download"
# The archive the machine installs its Debian packages from, as a source list of its own.
uri=$(grep -rhoE '^URIs: *\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' \
  | grep -v security | head -n 1 || true)
if [ -z "$uri" ]; then
  uri=$(grep -hoE '^deb +(\[[^]]*\] +)?\S+' /etc/apt/sources.list 2>/dev/null | awk '{print $NF}' \
    | grep -v security | head -n 1 || true)
fi
uri=${uri:-http://deb.debian.org/debian}
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
  "$uri" "$codename" "$codename" > "$work/parts/zlib-source.sources"
apt_options=(-q -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update >&2
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "zlib=$version" >&2)

orig=$(ls "$work"/download/zlib_*.orig.tar.* | head -n 1)
mkdir -p "$work/unpacked"
tar -xf "$orig" -C "$work/unpacked"
unpacked=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
for file in deflate.c deflate.h trees.c trees.h adler32.c compress.c crc32.c crc32.h zutil.c zutil.h zlib.h zconf.h; do
  [ -f "$unpacked/$file" ] || { echo "web-zlib: $file missing from $orig" >&2; exit 1; }
done
mkdir -p "$(dirname "$target")"
rm -rf "$target"
mv "$unpacked" "$target"
echo "$version" > "$target/.debian-version"
echo "web-zlib: zlib $version sources in $target" >&2
