#!/usr/bin/env bash
# Installs what is missing, builds Quadrivia with its tests and runs every test.
# Then, for robustness: the same tests in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), every fuzz target for a minute, and a short soak run
# of the windows under LeakSanitizer. The last lines add up all stages; the exit status is
# non-zero when any stage failed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)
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

# ---- Stage 1: the normal build and every test -----------------------------------------------
start=$SECONDS
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVIA_TESTS=ON
cmake --build "$root/build-test" -j "$jobs"
cd "$root/build-test"
ctest --output-on-failure -j "$jobs" 2>&1 | tee "$logs/ctest.log"
read -r passed failed < <(ctest_counts "$logs/ctest.log")
record "normal build, ctest" "$passed" "$failed" $((SECONDS - start))

# ---- Stage 2: every test again under AddressSanitizer and UndefinedBehaviorSanitizer ---------
# A finding stops the program that made it, so it fails its test. Leaks inside system libraries
# that live as long as the process are suppressed in tests/sanitizers/lsan.supp, nothing else.
echo "== sanitizer build (ASan + UBSan) =="
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
start=$SECONDS
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVIA_TESTS=ON \
  -DQUADRIVIA_SANITIZE=ON
cmake --build "$root/build-asan" -j "$jobs"
cd "$root/build-asan"
ctest --output-on-failure -j "$jobs" 2>&1 | tee "$logs/ctest-asan.log" || true
read -r passed failed < <(ctest_counts "$logs/ctest-asan.log")
record "sanitizer build, ctest" "$passed" "$failed" $((SECONDS - start))

# ---- Stage 3: each fuzz target for a minute --------------------------------------------------
echo "== fuzzing, 60 s per target =="
for source in "$root"/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  start=$SECONDS
  # fuzz.sh sets the sanitizer options that suit libFuzzer.
  if env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS bash "$root/scripts/fuzz.sh" "$target" 60 \
    >"$logs/$target.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log")
    echo "$target: no finding in ${runs:-?} runs"
    record "fuzz $target, 60 s" 1 0 $((SECONDS - start)) "${runs:-?} runs"
  else
    tail -n 60 "$logs/$target.log"
    echo "$target: FINDING (inputs kept in build-fuzz/artifacts/${target#fuzz_}/)"
    record "fuzz $target, 60 s" 0 1 $((SECONDS - start))
  fi
done

# ---- Stage 4: a short soak run of the windows under LeakSanitizer ----------------------------
echo "== soak run, scale 0.25 =="
start=$SECONDS
if bash "$root/scripts/soak.sh" 0.25 2>&1 | tee "$logs/soak.log"; then
  record "soak, scale 0.25, sanitizer build" 1 0 $((SECONDS - start)) \
    "$(sed -n 's/.*\(peak resident memory [0-9]* MB\).*/\1/p' "$logs/soak.log" | tail -n 1)"
else
  record "soak, scale 0.25, sanitizer build" 0 1 $((SECONDS - start))
fi

# ---- All stages --------------------------------------------------------------------------------
echo
echo "== all stages =="
printf '%s\n' "${summary[@]}"
total=$((total_passed + total_failed))
echo "All stages together (each fuzz target and the soak run count as one test each):"
echo "$((total == 0 ? 0 : 100 * total_passed / total))% tests passed, $total_failed tests failed out of $total"
[[ $failed_stages -eq 0 ]]
