#!/usr/bin/env bash
# The long session of the real windows (tests/ui/tst_soak.cpp) in the sanitizer build, on the
# offscreen platform, with LeakSanitizer watching: any leak of ours, any memory error or
# undefined behaviour fails the run. Prints the peak resident memory of the session.
#   scripts/soak.sh [SCALE]
# SCALE is "full" (the default: 2000 spinner clicks, 200 calculator and About openings, 100
# changes of language, 50 language files) or a fraction such as 0.25 for a shorter run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scale=${1:-full}
build="$root/build-asan" # the preset "asan"

# The sanitizer test preset's options (leak suppressions included); options already in the
# environment win.
eval "$(python3 "$root/scripts/preset-env.py" asan)"

(cd "$root" && cmake --preset asan >/dev/null && cmake --build --preset asan --target tst_soak)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The test runs in a temporary working directory of its own.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QUADRIVIA_SOAK_SCALE=$scale "$build/tests/ui/tst_soak" \
  >"$log" 2>&1 || status=$?
cat "$log"
peak=$(sed -n 's/.*peak resident memory \([0-9]*\) kB.*/\1/p' "$log" | tail -n 1)
if [[ -n $peak ]]; then
  echo "soak (scale $scale): peak resident memory $((peak / 1024)) MB (${peak} kB, sanitizer build)"
fi
if [[ $status -ne 0 ]]; then
  echo "soak (scale $scale): FAILED with status $status" >&2
fi
exit "$status"
