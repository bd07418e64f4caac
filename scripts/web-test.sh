#!/usr/bin/env bash
# The web build's checks, in stages, the one path for them: the test command runs this too.
#   1. the web build (preset web), with the Debian sources of zlib and libqrencode laid out first
#      (web-sources.sh);
#   2. the page's lint and format check (eslint, prettier: tests/web/package.json) and the
#      tables of cases of the page's modules under Node's test runner (tests/web/unit/);
#   3. the core's unit tests compiled to WebAssembly, under Node.js (ctest --preset web);
#   4. the module against the desktop's command-line tool on a random corpus
#      (tests/web/compare.mjs, strict: any difference but the documented kind fails);
#   4b. the plot told in words and heard, from the module against the same tool
#      (tests/web/plot-compare.mjs);
#   5. the module's functions for the desktop's windows against the tool and the desktop core's
#      calculator keys (tests/web/module-api.test.mjs); the page in Debian's headless Chromium
#      against the same tool (tests/web/page-test.mjs);
#   5b. the page for a pupil who cannot see the plot: Chromium's accessibility tree, what is said
#      while walking the curve and after a step, the curve heard, and axe-core in six languages
#      at two sizes (tests/web/access-test.mjs);
#   5c. the desktop's other windows on the page (keypad and memory, help, About, a translator's
#      language file, the remembered language, the plot as a picture) against the desktop core's
#      keys, the shipped files and the tool (tests/web/windows-test.mjs);
#   6. the page kept by its service worker: opened with the server gone, installable, replaced
#      whole by a new version (tests/web/offline-test.mjs);
#   7. the page as one file (build-web/quadrivia.html) opened from a folder with nothing else:
#      no request, the same texts, plot and lines as the folder (tests/web/single-file-test.mjs),
#      in Chromium and in Firefox;
#   8. practice: the module's session against the tool's check and explain
#      (tests/web/practice-module.test.mjs), and practice with the class worksheet form on the
#      page in Chromium against the same tool (tests/web/practice-test.mjs);
#   9. the page private, closed and readable: its Content-Security-Policy, no request elsewhere,
#      nothing stored but the language, and the details a pupil meets (tests/web/quality-test.mjs);
#      axe-core's WCAG 2.2 AA and best-practice rules in six languages, phone and 1920 × 1080
#      (tests/web/axe-test.mjs).
# Each stage prints its counts; the last lines add them up, and the exit status is non-zero when
# a stage failed.
#
#   scripts/web-test.sh [OPTIONS]
#     --jobs N          build and test jobs (default 2)
#     --triples N, --explains N, --expressions N
#                       sizes of the comparison's corpus (default 1500, 150, 3000)
#     --cli PATH        the quadrivia-cli to compare with (default the core preset's, built
#                       here when missing)
#     --wait FILE       after the build, the lint and the page's unit tables, wait for FILE to
#                       exist before the stages that need the tool (the test command makes it
#                       once its optimised tool is built)
#     --results FILE    also write each stage as a line name|passed|failed|seconds|note
#     --no-install      the caller has installed the packages (scripts/install-deps.sh web test)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=2 triples=1500 explains=150 expressions=3000 cli="" wait_for="" results="" install=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --triples) triples=$2; shift 2 ;;
    --explains) explains=$2; shift 2 ;;
    --expressions) expressions=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    --wait) wait_for=$2; shift 2 ;;
    --results) results=$2; shift 2 ;;
    --no-install) install=0; shift ;;
    [0-9]*) jobs=$1; shift ;; # the former bare JOBS argument
    *) echo "web-test.sh: unknown option $1 (see the comment at the top)" >&2; exit 2 ;;
  esac
done
for number in "$jobs" "$triples" "$explains" "$expressions"; do
  [[ $number =~ ^[0-9]+$ ]] || { echo "web-test.sh: $number is not a whole number" >&2; exit 2; }
done
cd "$root" || exit 1
if [[ $install -eq 1 ]]; then
  bash scripts/install-deps.sh web test || exit 1
fi
export NODE_PATH=/usr/share/nodejs
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
if [[ -n $results ]]; then
  : >"$results"
fi

summary=()
failed_stages=0
# A stage's line: name, passed, failed, seconds, note.
record() {
  local name=$1 passed=$2 failed=$3 seconds=$4 note=${5:-}
  summary+=("$(printf '%-32s %4d passed, %d failed  %4d s  %s' "$name" "$passed" "$failed" "$seconds" "$note")")
  [[ $failed -eq 0 ]] || failed_stages=$((failed_stages + 1))
  if [[ -n $results ]]; then
    echo "$name|$passed|$failed|$seconds|$note" >>"$results"
  fi
}
# Passed and failed counts from CTest's summary line; "0 1" when there is none.
ctest_counts() {
  local line
  line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
  if [[ -z $line ]]; then
    echo "0 1"
    return
  fi
  sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2 \1/' <<<"$line" | awk '{print $1 - $2, $2}'
}
# A browser test as one stage: it runs the command after "--" with its output in LOG.log of the
# logs, shows the last TAIL lines when it passes and all of it when it does not, and records its
# "ok" lines (or "FAIL" lines) counted as WORD ("WORD failed"; FAILED, when given, instead).
#   browser_stage NAME LOG TAIL WORD [NOTE [FAILED]] -- COMMAND...
browser_stage() {
  local name=$1 log=$logs/$2.log shown=$3 word=$4 note='' failed=''
  shift 4
  if [[ $1 != -- ]]; then
    note=$1
    shift
  fi
  if [[ $1 != -- ]]; then
    failed=$1
    shift
  fi
  shift
  local start=$SECONDS
  if "$@" >"$log" 2>&1; then
    tail -n "$shown" "$log"
    record "$name" 1 0 $((SECONDS - start)) "$(grep -c '^ok ' "$log") $word${note:+, $note}"
  else
    cat "$log"
    record "$name" 0 1 $((SECONDS - start)) "$(grep -c '^FAIL' "$log") ${failed:-$word failed}"
  fi
}
finish() {
  echo
  echo "== web stages =="
  printf '%s\n' "${summary[@]}"
  echo "web stages: $((${#summary[@]} - failed_stages)) passed, $failed_stages failed"
  [[ $failed_stages -eq 0 ]]
  exit
}

echo "== web build (preset web, $jobs jobs)"
start=$SECONDS
if bash scripts/web-sources.sh "$root/build-web-deps" >"$logs/build.log" 2>&1 \
  && cmake --preset web >>"$logs/build.log" 2>&1 \
  && cmake --build --preset web -j "$jobs" >>"$logs/build.log" 2>&1; then
  built=$((SECONDS - start))
  echo "web build: $built s"
  for wasm in build-web/site/quadrivia.wasm build-web/site/quadrivia-more.wasm; do
    echo "  $(basename "$wasm"): $(stat -c %s "$wasm") bytes, gzip -9 $(gzip -9 -c "$wasm" | wc -c)$(
      command -v brotli >/dev/null && echo ", brotli $(brotli -c -q 11 "$wasm" | wc -c)") bytes"
  done
else
  tail -n 60 "$logs/build.log"
  record "web build" 0 1 $((SECONDS - start)) "the build failed"
  finish
fi

echo "== the page's packages (npm ci in tests/web)"
start=$SECONDS
# puppeteer-core (no browser of its own), eslint and prettier, as the lock file pins them.
if ! (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts) >"$logs/npm.log" 2>&1; then
  cat "$logs/npm.log"
  record "web: npm ci" 0 1 $((SECONDS - start)) "npm ci failed"
  finish
fi

echo "== lint and format (eslint, prettier) of web/ and tests/web/"
start=$SECONDS
if (cd tests/web && npm run --silent lint) >"$logs/lint.log" 2>&1; then
  record "web: lint and format" 1 0 $((SECONDS - start)) "$(git ls-files web tests/web | grep -cE '\.(m?js|css|json)$') files"
else
  cat "$logs/lint.log"
  record "web: lint and format" 0 1 $((SECONDS - start)) "npm run lint in tests/web; npm run format fixes the format"
fi

echo "== the page's modules (node --test tests/web/unit/)"
start=$SECONDS
(cd tests/web && node --test unit/) >"$logs/unit.log" 2>&1
unit_status=$?
unit_passed=$(sed -n 's/^# pass //p' "$logs/unit.log")
unit_failed=$(sed -n 's/^# fail //p' "$logs/unit.log")
[[ $unit_status -eq 0 ]] || grep -B2 -A20 '^ *not ok' "$logs/unit.log" | head -n 80
if [[ $unit_status -ne 0 && ${unit_failed:-0} -eq 0 ]]; then
  unit_failed=1 # it did not run to its summary
fi
record "web: page modules, node --test" "${unit_passed:-0}" "${unit_failed:-1}" $((SECONDS - start))

echo "== core tests under Node.js (ctest --preset web)"
start=$SECONDS
ctest --preset web -j "$jobs" >"$logs/ctest.log" 2>&1
read -r passed failed < <(ctest_counts "$logs/ctest.log")
tail -n 15 "$logs/ctest.log"
record "web: core tests under Node.js" "$passed" "$failed" $((SECONDS - start)) "build $built s"

if [[ -n $wait_for ]]; then
  while [[ ! -e $wait_for ]]; do
    sleep 1
  done
fi
if [[ -z $cli ]]; then
  cli=build-core/src/app/quadrivia-cli
  if [[ ! -x $cli ]]; then
    echo "== the command-line tool to compare with (preset core)"
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=1
    cmake --preset core >/dev/null && cmake --build --preset core -j "$jobs" --target quadrivia-cli
  fi
fi
if [[ ! -x $cli ]]; then
  record "web: module against the tool" 0 1 0 "no command-line tool at $cli"
  record "web: page in Chromium" 0 1 0 "no command-line tool at $cli"
  finish
fi

echo "== the module against quadrivia-cli ($triples triples, $explains explanations, $expressions expressions)"
start=$SECONDS
QUADRIVIA_WEB_STRICT=1 QUADRIVIA_WEB_TRIPLES=$triples QUADRIVIA_WEB_EXPLAINS=$explains \
  QUADRIVIA_WEB_EXPRESSIONS=$expressions \
  node --no-experimental-fetch tests/web/compare.mjs build-web/site/quadrivia.js "$cli" "$root" \
  2>&1 | tee "$logs/compare.log"
status=${PIPESTATUS[0]}
note=$(sed -n 's/^web against quadrivia-cli: //p' "$logs/compare.log")
if [[ $status -eq 0 ]]; then
  record "web: module against the tool" 1 0 $((SECONDS - start)) "$note"
else
  record "web: module against the tool" 0 1 $((SECONDS - start)) "${note:-it did not run}"
fi

echo "== the plot told and heard, the module against quadrivia-cli"
start=$SECONDS
node --no-experimental-fetch tests/web/plot-compare.mjs build-web/site/quadrivia.js "$cli" 2>&1 | tee "$logs/plot.log"
status=${PIPESTATUS[0]}
note=$(sed -n 's/^plot words against quadrivia-cli: //p' "$logs/plot.log")
if [[ $status -eq 0 ]]; then
  record "web: plot words and sound" 1 0 $((SECONDS - start)) "$note"
else
  record "web: plot words and sound" 0 1 $((SECONDS - start)) "${note:-it did not run}"
fi

echo "== the module's functions for the desktop's windows against the tool and the desktop core"
start=$SECONDS
driver=$(dirname "$(dirname "$(dirname "$cli")")")/tests/calc_keys_driver
if [[ ! -x $driver ]]; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=1
  cmake --preset core >/dev/null && cmake --build --preset core -j "$jobs" --target calc_keys_driver >/dev/null
  driver=build-core/tests/calc_keys_driver
fi
QUADRIVIA_CLI=$cli QUADRIVIA_CALC_DRIVER=$driver QUADRIVIA_WEB_MODULE=build-web/site/quadrivia.js \
  node --no-experimental-fetch --test tests/web/module-api.test.mjs >"$logs/module-api.log" 2>&1
status=$?
api_passed=$(sed -n 's/^# pass //p' "$logs/module-api.log")
api_failed=$(sed -n 's/^# fail //p' "$logs/module-api.log")
api_skipped=$(sed -n 's/^# skipped //p' "$logs/module-api.log")
if [[ $status -ne 0 || ${api_skipped:-0} -ne 0 ]]; then
  cat "$logs/module-api.log"
  [[ ${api_failed:-0} -ne 0 ]] || api_failed=1 # skipped for want of a program, or it did not finish
fi
record "web: module's window functions" "${api_passed:-0}" "${api_failed:-0}" $((SECONDS - start))

echo "== the page in headless Chromium"
browser_stage "web: page in Chromium" page 12 checks -- \
  node tests/web/page-test.mjs --site build-web/site --cli "$cli"

echo "== the page without seeing the plot, and axe-core, in headless Chromium"
browser_stage "web: page accessible, axe-core" access 4 checks -- \
  node tests/web/access-test.mjs --site build-web/site --cli "$cli"

echo "== the desktop's other windows on the page, in headless Chromium"
browser_stage "web: the desktop's windows" windows 2 checks -- \
  node tests/web/windows-test.mjs --site build-web/site --cli "$cli" --driver "$driver" \
  --file build-web/quadrivia.html

echo "== the page private, closed and readable, in headless Chromium"
browser_stage "web: private, closed, readable" quality 2 checks -- \
  node tests/web/quality-test.mjs --site build-web/site --cli "$cli"

echo "== the page against axe-core (WCAG 2.2 AA, best practice), in headless Chromium"
browser_stage "web: axe-core" axe 1 pages "" "pages with violations" -- \
  node tests/web/axe-test.mjs --site build-web/site

echo "== the page kept offline by its service worker, in headless Chromium"
browser_stage "web: page offline, installable" offline 4 checks -- \
  node tests/web/offline-test.mjs --site build-web/site --cli "$cli"

echo "== the page as one file, opened with nothing beside it, in headless Chromium"
single_size="$(stat -c %s build-web/quadrivia.html 2>/dev/null || echo 0) bytes"
browser_stage "web: the page as one file" single 2 checks "$single_size" -- \
  node tests/web/single-file-test.mjs --file build-web/quadrivia.html --site build-web/site

echo "== the page as one file in Firefox, against the folder in Chromium and the module's plot"
browser_stage "web: the page as one file in Firefox" single-firefox 1 checks -- \
  node tests/web/single-file-test.mjs --file build-web/quadrivia.html --site build-web/site --browser firefox

echo "== practice: the module's session against quadrivia-cli check and explain"
start=$SECONDS
QUADRIVIA_CLI=$cli QUADRIVIA_WEB_MODULE=build-web/site/quadrivia.js \
  node --no-experimental-fetch --test tests/web/practice-module.test.mjs >"$logs/practice-module.log" 2>&1
status=$?
pm_passed=$(sed -n 's/^# pass //p' "$logs/practice-module.log")
pm_failed=$(sed -n 's/^# fail //p' "$logs/practice-module.log")
pm_skipped=$(sed -n 's/^# skipped //p' "$logs/practice-module.log")
if [[ $status -ne 0 || ${pm_skipped:-0} -ne 0 ]]; then
  cat "$logs/practice-module.log"
  [[ ${pm_failed:-0} -ne 0 ]] || pm_failed=1 # skipped for want of a program, or it did not finish
fi
record "web: practice module" "${pm_passed:-0}" "${pm_failed:-0}" $((SECONDS - start)) \
  "$(grep -o '[0-9]* answers compared' "$logs/practice-module.log")"

echo "== practice and the class worksheet on the page, in headless Chromium"
browser_stage "web: practice on the page" practice 3 checks -- \
  node tests/web/practice-test.mjs --site build-web/site --cli "$cli" --file build-web/quadrivia.html
finish
