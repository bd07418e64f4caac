#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz (the preset "fuzz") and runs one of them
# for a while.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is "evaluator" or "fuzz_evaluator" (any fuzz/fuzz_*.cpp). The seed corpus in
# fuzz/corpus/<name>/ is read but never written; new inputs go to build-fuzz/corpus/<name>/.
# Exit status is libFuzzer's: non-zero when it found a crash or a sanitizer report.
# QUADRIVIA_FUZZ_NO_BUILD=1 skips the build, for callers that built already and run several
# targets at once.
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

if [[ ${QUADRIVIA_FUZZ_NO_BUILD:-0} != 1 ]]; then
  bash "$root/scripts/install-deps.sh" test
  (cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target "fuzz_$name")
fi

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

# The fuzz test preset's sanitizer options: any report ends the run with an error, so it is
# reported as a finding. Options already in the environment win.
eval "$(python3 "$root/scripts/preset-env.py" fuzz)"

# With -jobs=N libFuzzer writes its logs (fuzz-N.log) into the working directory.
cd "$build"
exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$artifacts" \
  -print_final_stats=1 "${dict[@]}" "$@" "$corpus" "${seeds[@]}"
