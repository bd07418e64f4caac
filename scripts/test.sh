#!/usr/bin/env bash
# Installs what is missing, then checks everything, in stages:
#   1. every C++ file is clang-formatted;
#   2. the tests of the number texts, the evaluator, the solver and the command-line tool in the
#      core build (no Qt), optimised and warnings as errors: the golden files and exact-number
#      tests must hold in optimised code, not only in an instrumented one;
#   3. the whole suite (window, Xvfb and accessibility-bus tests included) in one build with
#      AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. every fuzz target (clang, libFuzzer), built at a lower priority in the background from
#      the start (it takes what stages 2 and 3 leave of the two cores: configuring, linking),
#      then run for a while, side by side, beside the tests of stage 3 and stage 5;
#   5. a short soak run of the windows under LeakSanitizer, in the sanitizer build, and each test
#      program's sources compiled as one unit (scripts/unity-check.sh), so that two test files'
#      private names cannot clash whichever of them the build happens to group;
#   6. the web checks, scripts/web-test.sh: the web build (the core as WebAssembly), the page's
#      lint and unit tables, and the core's tests under Node.js, at a lower priority in the
#      background from the start like stage 4; once the optimised command-line tool of stage 2
#      exists, the module against that tool on a random corpus (strict), and the page in
#      Debian's headless Chromium against it too.
# Every build also replays each fuzz corpus as an ordinary test. A failing stage does not stop
# the others; the last lines add up all stages and the exit status is non-zero when any failed.
# The builds go through ccache when it is installed (CMakeLists.txt keys it relative to the
# clone), so a second run, also from a fresh clone in another folder, compiles little. FUZZ_SECONDS sets the fuzzing time (default 60).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh" test || exit 1
cd "$root" || exit 1
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

summary=()
total_passed=0
total_failed=0
failed_stages=0

# Adds a stage's line to the summary: name, passed, failed, seconds, note.
record() {
  local name=$1 passed=$2 failed=$3 seconds=$4 note=${5:-}
  summary+=("$(printf '%-34s %4d passed, %d failed  %3dm%02ds  %s' "$name" "$passed" "$failed" \
    $((seconds / 60)) $((seconds % 60)) "$note")")
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  if [[ $failed -ne 0 ]]; then
    failed_stages=$((failed_stages + 1))
  fi
}

# Passed and failed test counts from CTest's summary line in a log; "0 1" when there is none.
ctest_counts() {
  local line
  line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
  if [[ -z $line ]]; then
    echo "0 1"
    return
  fi
  local failed total
  failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  echo "$((total - failed)) $failed"
}

duration() {
  printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

# Configures and builds a preset (all of it, or the targets given after the stage's name); the
# build's time goes to build_seconds. A failed build is
# recorded as the stage's one failure.
build_preset() {
  local preset=$1 stage=$2 start=$SECONDS
  shift 2
  local targets=()
  if [[ $# -gt 0 ]]; then
    targets=(--target "$@")
  fi
  echo "== $stage: build (preset $preset) =="
  if cmake --preset "$preset" >"$logs/configure-$preset.log" 2>&1 \
    && cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"; then
    build_seconds=$((SECONDS - start))
    return 0
  fi
  cat "$logs/configure-$preset.log"
  record "$stage" 0 1 $((SECONDS - start)) "the build failed"
  return 1
}

# Runs a preset's tests (extra arguments go to ctest) and records them as one stage.
test_preset() {
  local preset=$1 stage=$2 start=$SECONDS
  shift 2
  echo "== $stage: ctest (preset $preset) =="
  ctest --preset "$preset" -j "$jobs" "$@" 2>&1 | tee "$logs/ctest-$preset.log"
  local passed failed
  read -r passed failed < <(ctest_counts "$logs/ctest-$preset.log")
  record "$stage" "$passed" "$failed" $((build_seconds + SECONDS - start)) \
    "build $(duration "$build_seconds"), tests $(duration $((SECONDS - start)))"
}

# Stage 4: builds the libFuzzer targets and runs each for fuzz_seconds, all at once, at a lower
# priority. Runs in the background: prints its summary lines as name|passed|failed|seconds|note
# on stdout and its report on stderr. Its build takes only what the other stages leave of the
# cores; the runs wait for the sanitizer build to end (the file fuzz.go in the logs), so they
# fuzz beside the tests, when the window tests that run one at a time leave a core, and not
# starved beside a compiler. Its figures are wall times beside the other stages.
fuzz_stage() {
  local start=$SECONDS built target i runs
  echo "== fuzzing, ${fuzz_seconds} s per target, side by side, at a lower priority ==" >&2
  if ! nice -n 10 cmake --preset fuzz >"$logs/configure-fuzz.log" 2>&1 \
    || ! nice -n 10 cmake --build --preset fuzz -j "$jobs" >"$logs/build-fuzz.log" 2>&1; then
    cat "$logs/configure-fuzz.log" "$logs/build-fuzz.log" >&2
    echo "fuzz targets|0|1|$((SECONDS - start))|the build failed"
    return
  fi
  built=$((SECONDS - start))
  while [[ ! -e $logs/fuzz.go ]]; do
    sleep 1
  done
  local waited=$((SECONDS - start - built))
  local targets=() pids=()
  for source in "$root"/fuzz/fuzz_*.cpp; do
    target=$(basename "$source" .cpp)
    targets+=("$target")
    # fuzz.sh takes the fuzz preset's sanitizer options. At the lowest priority: a fuzzer spends
    # whatever it is given for its time, so it takes only what the tests and the web build leave.
    QUADRIVIA_FUZZ_NO_BUILD=1 nice -n 19 bash "$root/scripts/fuzz.sh" "$target" "$fuzz_seconds" \
      >"$logs/$target.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log")
      echo "$target: no finding in ${runs:-?} runs" >&2
      echo "fuzz $target, ${fuzz_seconds} s|1|0|$((SECONDS - start))|${runs:-?} runs (build $(duration "$built"), then waited $(duration "$waited"))"
    else
      tail -n 60 "$logs/$target.log" >&2
      echo "$target: FINDING (inputs kept in build-fuzz/artifacts/${target#fuzz_}/)" >&2
      echo "fuzz $target, ${fuzz_seconds} s|0|1|$((SECONDS - start))|"
    fi
  done
}

# Stage 6: the web build and its checks, scripts/web-test.sh (the one path for them), in the
# background at a lower priority. It writes its summary lines as name|passed|failed|seconds|note
# to the results file and its report on stderr. The comparisons with the command-line tool wait
# for the core stage's optimised tool (web.go); its build, lint and unit stages run before.
web_stage() {
  local results=$1
  nice -n 10 bash "$root/scripts/web-test.sh" --no-install --jobs "$jobs" --wait "$logs/web.go" \
    --cli "$root/build-core/src/app/quadrivia-cli" --triples 300 --explains 40 --expressions 20000 \
    --results "$results" >&2
  if [[ ! -s $results ]]; then
    echo "web|0|1|0|web-test.sh reported nothing" >"$results"
  fi
}

# Waits for a background stage (its pid, the name of its files in the logs, its name), shows its
# report and records its summary lines.
collect_background() {
  local pid=$1 file=$2 stage=$3 name passed failed seconds note
  wait "$pid"
  cat "$logs/$file.out"
  if [[ -s $logs/$file.results ]]; then
    while IFS='|' read -r name passed failed seconds note; do
      record "$name" "$passed" "$failed" "$seconds" "$note"
    done <"$logs/$file.results"
  else
    record "$stage" 0 1 0 "the stage reported nothing"
  fi
}

# ---- Stage 1: formatting ------------------------------------------------------------------------
echo "== formatting (clang-format) =="
start=$SECONDS
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git -C "$root" ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
# One clang-format for all files; it names each file that differs from its formatting.
clang-format --dry-run --Werror "${sources[@]}" >"$logs/format.log" 2>&1
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
  "$logs/format.log" | sort -u)
if [[ ${#unformatted[@]} -eq 0 ]] && grep -q . "$logs/format.log"; then
  # It failed without naming a file (no clang-format, a broken .clang-format): say why.
  cat "$logs/format.log"
  unformatted=("(clang-format did not run)")
fi
if [[ ${#unformatted[@]} -eq 0 ]]; then
  record "formatting" 1 0 $((SECONDS - start)) "${#sources[@]} files"
else
  echo "not clang-formatted (clang-format -i FILE...):"
  printf '  %s\n' "${unformatted[@]}"
  record "formatting" 0 1 $((SECONDS - start)) "${#unformatted[@]} of ${#sources[@]} files unformatted"
fi

# ---- Stage 4, started: the fuzz targets build and run beside everything below ------------------
fuzz_stage >"$logs/fuzz.results" 2>"$logs/fuzz.out" &
fuzz_pid=$!

# ---- Stage 6, started: the web build, beside everything below --------------------------------
web_stage "$logs/web.results" 2>"$logs/web.out" &
web_pid=$!

# ---- Stage 2: what only the optimised build shows -----------------------------------------------
# The exact number texts, the evaluator's 80-bit arithmetic, the solution texts against the
# golden file, the plot raster and the command-line tool's outputs must hold in optimised code,
# not instrumented. (The text tables, language and settings files hold no floating point; their
# tests run in the sanitizer build.)
build_seconds=0
if build_preset core "optimised core, ctest" extended_tests decimal_tests generale_tests solver_tests quadrivia-cli; then
  test_preset core "optimised core, ctest" -L 'extended|decimal|generale|solver|cli'
fi

touch "$logs/web.go"

# ---- Stage 3: everything under AddressSanitizer and UndefinedBehaviorSanitizer ------------------
# A finding stops the program that made it, so it fails its test. The preset sets the sanitizer
# options; leaks inside system libraries that live as long as the process are suppressed in
# tests/sanitizers/lsan.supp, nothing else.
build_seconds=0
asan_built=0
if build_preset asan "sanitizer build, ctest"; then
  asan_built=1
  touch "$logs/fuzz.go"
  test_preset asan "sanitizer build, ctest"
fi
touch "$logs/fuzz.go"

# ---- Stage 5: a short soak run of the windows under LeakSanitizer -------------------------------
echo "== soak run, scale 0.25 =="
start=$SECONDS
if [[ $asan_built -eq 1 ]] && bash "$root/scripts/soak.sh" 0.25 2>&1 | tee "$logs/soak.log"; then
  soak_line=(1 0 $((SECONDS - start)) "$(sed -n 's/.*\(peak resident memory [0-9]* MB\).*/\1/p' "$logs/soak.log" | tail -n 1)")
elif [[ $asan_built -eq 1 ]]; then
  soak_line=(0 1 $((SECONDS - start)) "")
else
  soak_line=(0 1 0 "not run: no sanitizer build")
fi

# ---- Stage 5, continued: the test programs' sources, each program as one unit ------------------
echo "== each test program's sources as one unit =="
start=$SECONDS
if [[ $asan_built -eq 1 ]] && bash "$root/scripts/unity-check.sh" "$root/build-asan" >"$logs/unity.log" 2>&1; then
  record "test sources, one unit a program" 1 0 $((SECONDS - start)) "$(grep -c '^ok ' "$logs/unity.log") programs"
else
  cat "$logs/unity.log" 2>/dev/null
  record "test sources, one unit a program" 0 1 $((SECONDS - start)) \
    "$([[ $asan_built -eq 1 ]] && echo "a name clashes" || echo "not run: no sanitizer build")"
fi

# ---- Stage 4, collected -------------------------------------------------------------------------
collect_background "$fuzz_pid" fuzz "fuzz targets"
record "soak, scale 0.25, sanitizer build" "${soak_line[@]}"

# ---- Stage 6, collected -------------------------------------------------------------------------
collect_background "$web_pid" web "web"

# ---- All stages ---------------------------------------------------------------------------------
echo
echo "== all stages =="
printf '%s\n' "${summary[@]}"
total=$((total_passed + total_failed))
echo "Wall time of all stages: $(duration "$SECONDS")"
echo "All stages together (the formatting check, each fuzz target, the soak run, the web lint, the web comparison and the page test count as one test each):"
echo "$((total == 0 ? 0 : 100 * total_passed / total))% tests passed, $total_failed tests failed out of $total"
[[ $failed_stages -eq 0 ]]
