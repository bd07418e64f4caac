#!/usr/bin/env bash
# The web build's checks, in stages like the test command's: the core's unit tests compiled to
# WebAssembly and run under Node.js (ctest, preset web), the module against the desktop's
# command-line tool on a corpus of random inputs (tests/web/compare.mjs, against the core
# preset's quadrivia-cli, built here when missing), and the page in Debian's headless Chromium
# (tests/web/page-test.mjs, when it is there). The module's functions for the calculator, help,
# About, the language notice and the plot's PNG are checked against the tool and the desktop
# core (tests/web/unit/module-api.test.mjs). Each stage prints its counts; the last lines add
# them up, and the exit status is non-zero when a stage failed.
#   scripts/web-test.sh [JOBS]      build jobs, default 2
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${1:-2}
cd "$root"
bash scripts/install-deps.sh web test || exit 1
bash scripts/web-sources.sh "$root/build-web-deps" || exit 1
export NODE_PATH=/usr/share/nodejs

failed=()
passed=()
stage() { # NAME STATUS
  if [ "$2" -eq 0 ]; then passed+=("$1"); else failed+=("$1"); fi
}

echo "== web build (preset web, $jobs jobs)"
start=$(date +%s)
if cmake --preset web >/dev/null && cmake --build --preset web -j "$jobs"; then
  stage build 0
else
  stage build 1
fi
echo "web build: $(($(date +%s) - start)) s"
wasm=build-web/site/quadrivia.wasm
if [ -f "$wasm" ]; then
  echo "quadrivia.wasm: $(stat -c %s "$wasm") bytes, gzip -9 $(gzip -9 -c "$wasm" | wc -c)$(
    command -v brotli >/dev/null && echo ", brotli $(brotli -c -q 11 "$wasm" | wc -c)") bytes"
fi

echo "== core tests under Node.js (ctest --preset web)"
ctest --preset web -j "$jobs" 2>&1 | tail -n 15
stage "web unit tests" "${PIPESTATUS[0]}"

echo "== the module against quadrivia-cli"
cli=build-core/src/app/quadrivia-cli
if [ ! -x "$cli" ]; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=1
  cmake --preset core >/dev/null && cmake --build --preset core -j "$jobs" --target quadrivia-cli
fi
node --no-experimental-fetch tests/web/compare.mjs build-web/site/quadrivia.js "$cli" "$root"
stage "web against cli" $?

echo "== the module's functions for the desktop's windows"
if [ ! -x build-core/tests/calc_keys_driver ]; then
  cmake --preset core >/dev/null && cmake --build --preset core -j "$jobs" --target calc_keys_driver
fi
node --no-experimental-fetch --test tests/web/unit/module-api.test.mjs
stage "module functions" $?

if [ -f tests/web/page-test.mjs ]; then
  echo "== the page in headless Chromium"
  if [ -f tests/web/package.json ] && [ ! -d tests/web/node_modules ]; then
    (cd tests/web && npm ci --no-audit --no-fund) || stage "npm ci" 1
  fi
  node tests/web/page-test.mjs --site build-web/site --cli "$cli"
  stage "page test" $?
fi

echo
echo "web stages: ${#passed[@]} passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
