#!/usr/bin/env bash
# Reads the plot as an Orca-like client reads it: the real program under a virtual X server with
# a private session bus and the AT-SPI bus, and atspi_plot.py reading and stepping it through the
# bus. Twice: in English (then French and Italian from the menu), and in Spanish, the language
# file the program ships, chosen by a Spanish locale. The transcript goes to stdout; the programs
# and the bus daemons are stopped at the end, also on failure.
#   usage: bash atspi_plot.sh path/to/quadrivia path/to/quadrivia-cli
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: bash atspi_plot.sh path/to/quadrivia path/to/quadrivia-cli" >&2
  exit 2
fi
app=$(realpath "$1")
cli=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/atspi_helpers.bash"
atspi_find_tools atspi_plot

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INSIDE'
set -u
app=$1 cli=$2 python=$3 launcher=$4 script=$5 work=$6
pids=()
stop_all() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap stop_all EXIT

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
answered=0
for _ in $(seq 100); do
  if xdpyinfo >/dev/null 2>&1; then
    answered=1
    break
  fi
  sleep 0.2
done
if [ $answered -eq 0 ]; then
  echo "atspi_plot: FAILED: nothing answered on the display $DISPLAY within 20 s" >&2
  exit 1
fi
# One run per locale, each in a fresh empty folder: no settings file or language file of its own,
# so a Spanish locale takes the language file shipped beside the build-tree program.
for run in "C.UTF-8 en" "es_ES.UTF-8 es"; do
  set -- $run
  mkdir -p "$work/run-$2"
  cd "$work/run-$2"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb LC_ALL=$1 LANG=$1 \
    "$app" >"$work/app-$2.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)
  timeout 120 "$python" "$script" "$app_pid" "$cli" "$2"
  status=$?
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  if [ $status -ne 0 ]; then
    [ $status -eq 124 ] && echo "atspi_plot: FAILED: the bus check did not finish within 120 s" >&2
    echo "--- program output:" >&2
    tail -n 40 "$work/app-$2.log" >&2
    exit $status
  fi
done
exit 0
INSIDE

export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
status=0
xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- bash "$work/inside.sh" "$app" "$cli" "$python" "$launcher" "$here/atspi_plot.py" "$work" \
  2>"$work/stderr.log" || status=$?
grep -v -e 'Failed to set fd limit' -e 'XDG_RUNTIME_DIR' "$work/stderr.log" >&2 || true
exit $status
