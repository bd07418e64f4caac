#!/usr/bin/env bash
# Start-up beside the floor: a bare Qt Widgets window (startup_floor) and Quadrivia are started
# alternately, floor then Quadrivia, on one private Xvfb screen of 1280 x 1024. startup_watch
# times each start to the X server's MapNotify of the first top-level window and reads VmRSS
# 2 s after the start. One warm-up pair fills the file caches and is not counted; the medians
# of the pairs that follow and the ratios Quadrivia / floor are printed. Alternating the two
# spreads the machine's other load over both sides alike.
#   usage: bash startup.sh BUILD_DIR        (PAIRS=9 by default, at least 7)
set -euo pipefail
build=$(cd "$1" && pwd)
pairs=${PAIRS:-9}
if [ "$pairs" -lt 7 ]; then
  echo "startup: at least 7 pairs (PAIRS=$pairs)" >&2
  exit 2
fi
floor="$build/bench/startup/startup_floor"
watch="$build/bench/startup/startup_watch"
app="$build/src/app/quadrivia"
for f in "$floor" "$watch" "$app"; do
  [ -x "$f" ] || { echo "startup: $f is missing (build the startup_bench target)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup: Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A private server on a free display number, told back through a pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/display"

# Both programs see the same small environment, and Quadrivia finds no settings file of ours
# in its working folder.
mkdir -m 700 "$work/run" "$work/home"
run() {
  (cd "$work/home" && env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$watch" 2000 "$1" 2>>"$work/programs.log")
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$work/times"
for ((i = 0; i <= pairs; i++)); do
  f=$(run "$floor")
  q=$(run "$app")
  if [ "$i" -gt 0 ]; then
    echo "$f $q" >>"$work/times"
  fi
  if [ "$i" -eq 0 ]; then label="warm-up"; else label="pair $i"; fi
  echo "startup: $label: floor $f, quadrivia $q (ms KiB)" >&2
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$work/times" "$load_before" "$load_after" "$pairs" <<'PY'
import platform, statistics, sys

rows = [list(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
floor_ms = statistics.median(r[0] for r in rows)
floor_kib = statistics.median(r[1] for r in rows)
quad_ms = statistics.median(r[2] for r in rows)
quad_kib = statistics.median(r[3] for r in rows)
cpu = "?"
try:
    for line in open("/proc/cpuinfo"):
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
except OSError:
    pass
import os
print("start-up: Xvfb 1280x1024x24, %s pairs after 1 warm-up, %s (%d cores), load average %s -> %s"
      % (sys.argv[4], cpu, os.cpu_count(), sys.argv[2], sys.argv[3]))
print("%-18s %22s %20s" % ("", "first window (ms)", "VmRSS at 2 s (MiB)"))
print("%-18s %22.1f %20.1f" % ("floor (bare Qt)", floor_ms, floor_kib / 1024))
print("%-18s %22.1f %20.1f" % ("Quadrivia", quad_ms, quad_kib / 1024))
print("%-18s %22.2f %20.2f" % ("Quadrivia / floor", quad_ms / floor_ms, quad_kib / floor_kib))
PY
