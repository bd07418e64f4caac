#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs one of them for a while.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is "evaluator" or "fuzz_evaluator" (any fuzz/fuzz_*.cpp). The seed corpus in
# fuzz/corpus/<name>/ is read but never written; new inputs go to build-fuzz/corpus/<name>/.
# Exit status is libFuzzer's: non-zero when it found a crash or a sanitizer report.
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=${1#fuzz_}
seconds=$2
shift 2
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUADRIVIA_FUZZ=ON -DQUADRIVIA_GUI=OFF -DQUADRIVIA_TESTS=OFF >/dev/null
cmake --build "$build" --target "fuzz_$name" -j 2

corpus="$build/corpus/$name"
artifacts="$build/artifacts/$name/"
mkdir -p "$corpus" "$artifacts"
dict=()
if [[ -f "$root/fuzz/$name.dict" ]]; then
  dict=(-dict="$root/fuzz/$name.dict")
fi
seeds=()
if [[ -d "$root/fuzz/corpus/$name" ]]; then
  seeds+=("$root/fuzz/corpus/$name")
fi

# Any sanitizer report ends the run with an error, so it is reported as a finding.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}

# With -jobs=N libFuzzer writes its logs (fuzz-N.log) into the working directory.
cd "$build"
exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$artifacts" \
  -print_final_stats=1 "${dict[@]}" "$@" "$corpus" "${seeds[@]}"
