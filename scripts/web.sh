#!/usr/bin/env bash
# Builds the web page's folder (the core as WebAssembly, the page, the language files and help
# books we ship) in build-web/site and serves it on this machine only, printing the address.
# Installs what is missing first (install-deps.sh web).
#   scripts/web.sh [PORT]         default port 8080; Ctrl+C stops the server
#   JOBS=N                        build jobs (default 2)
#   WEB_BUILD_ONLY=1              build the folder and stop, without serving it
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=${1:-8080}
bash "$root/scripts/install-deps.sh" web
bash "$root/scripts/web-sources.sh" "$root/build-web-deps"
cd "$root"
# Debian's emcc runs its optimiser under Node.js with Debian's acorn.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
# The precompressed copies too: the Debian package installs the folder as this leaves it, for a
# school's server with gzip_static and brotli_static (see the README).
cmake --build --preset web -j "${JOBS:-2}" --target web_site web_single_file web_compressed
site=$root/build-web/site
echo "Web folder: $site"
echo "The page as one file: $root/build-web/quadrivia.html"
if [ "${WEB_BUILD_ONLY:-0}" = 1 ]; then
  exit 0
fi
echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
