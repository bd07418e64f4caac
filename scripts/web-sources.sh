#!/usr/bin/env bash
# Lays out the sources of the C libraries the desktop build links from Debian, for the web build
# to compile to WebAssembly, each at the version the desktop has installed: only the same code
# gives the same bytes.
#   zlib       (zlib1g)       deflates the PNG pictures inside a worksheet;
#   qrencode   (libqrencode4) draws the worksheets' QR codes.
# Emscripten's own ports would be downloaded from elsewhere and be other versions; Debian's
# source packages are fetched with apt, from the archive the machine already uses, through a
# private source list (the system's apt configuration is left as it is). A second call finds
# the folders and does nothing.
#   scripts/web-sources.sh [FOLDER]   -> FOLDER/zlib, FOLDER/qrencode (default build-web-deps,
#                                        where the web preset looks)
set -euo pipefail

base=${1:-$(cd "$(dirname "$0")/.." && pwd)/build-web-deps}

# lay_out NAME BINARY-PACKAGE SOURCE-PACKAGE FILE...: FOLDER/NAME holds the source package's
# upstream sources at the binary package's version, with the FILEs that the build compiles.
lay_out() {
  local name=$1 binary=$2 source=$3
  shift 3
  local version target=$base/$name
  version=$(dpkg-query -W -f='${Version}' "$binary" 2>/dev/null || true)
  if [ -z "$version" ]; then
    echo "web-sources: $binary is not installed, so there is no desktop $name to match" >&2
    exit 1
  fi
  if [ -f "$target/$1" ] && [ -f "$target/.debian-version" ] \
    && [ "$(cat "$target/.debian-version")" = "$version" ]; then
    return 0
  fi

  local work
  work=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is this call's, named now
  trap "rm -rf '$work'" RETURN
  mkdir -p "$work/parts" "$work/lists/partial" "$work/download"
  # The archive the machine installs its Debian packages from, as a source list of its own.
  local uri codename
  uri=$(grep -rhoE '^URIs: *\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' \
    | grep -v security | head -n 1 || true)
  if [ -z "$uri" ]; then
    uri=$(grep -hoE '^deb +(\[[^]]*\] +)?\S+' /etc/apt/sources.list 2>/dev/null | awk '{print $NF}' \
      | grep -v security | head -n 1 || true)
  fi
  uri=${uri:-http://deb.debian.org/debian}
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" "$codename" "$codename" > "$work/parts/web-source.sources"
  local apt_options=(-q -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/parts"
    -o "Dir::State::Lists=$work/lists" -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update >&2
  # Only the upstream tar file is needed; apt names it with the hash from the signed index, and
  # its own download helper checks that hash.
  local line uri_of tar_name hash
  line=$(apt-get "${apt_options[@]}" source --print-uris "$source=$version" | grep -E "^'[^']*/${source}_[^']*\.orig\.tar\.[a-z0-9]+'" | head -n 1)
  if [ -z "$line" ]; then
    echo "web-sources: the archive names no upstream tar file of $source $version" >&2
    exit 1
  fi
  read -r uri_of tar_name _ hash <<<"$line"
  uri_of=${uri_of//\'/}
  (cd "$work/download" && /usr/lib/apt/apt-helper -o "APT::Sandbox::User=root" download-file "$uri_of" "$work/download/$tar_name" "$hash" >&2)

  local orig unpacked
  orig=$work/download/$tar_name
  mkdir -p "$work/unpacked"
  tar -xf "$orig" -C "$work/unpacked"
  unpacked=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  local file
  for file in "$@"; do
    [ -f "$unpacked/$file" ] || { echo "web-sources: $file missing from $orig" >&2; exit 1; }
  done
  mkdir -p "$base"
  rm -rf "$target"
  mv "$unpacked" "$target"
  echo "$version" > "$target/.debian-version"
  echo "web-sources: $name $version sources in $target" >&2
}

lay_out zlib zlib1g zlib deflate.c deflate.h trees.c trees.h adler32.c compress.c crc32.c crc32.h \
  zutil.c zutil.h zlib.h zconf.h
lay_out qrencode libqrencode4 qrencode qrencode.c qrencode.h qrinput.c bitstream.c qrspec.c rsecc.c \
  split.c mask.c mqrspec.c mmask.c
