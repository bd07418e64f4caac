#!/usr/bin/env bash
# Drives the real program through the accessibility bus, as a screen reader would: a virtual X
# server, a private session bus and the AT-SPI bus, the program with Qt's accessibility bridge
# switched on, and atspi_bus.py reading texts and pressing controls through the bus. The
# transcript (texts before and after a step of b, the calculator's result) goes to stdout.
# The program and the bus daemons are stopped at the end, also on failure.
#   usage: bash atspi_bus.sh path/to/quadrivia path/to/quadrivia-cli [working-folder]
# The program runs in a fresh empty folder, or in the given one (to try the settings file in a
# folder of a particular kind: locked, or holding a link).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: bash atspi_bus.sh path/to/quadrivia path/to/quadrivia-cli" >&2
  exit 2
fi
app=$(realpath "$1")
cli=$(realpath "$2")
run_dir=${3:+$(realpath "$3")}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QUADRIVIA_XVFB_HELPERS="$here/xvfb_helpers.bash"
source "$QUADRIVIA_XVFB_HELPERS"

source "$here/atspi_helpers.bash"
atspi_find_tools atspi_bus

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs inside the private session bus: everything it starts, it stops.
cat > "$work/inside.sh" <<'INSIDE'
set -u
app=$1 cli=$2 python=$3 launcher=$4 script=$5 work=$6 run_dir=${7:-}
source "$QUADRIVIA_XVFB_HELPERS"
pids=()
all_ended() {
  local pid
  for pid in "${pids[@]}"; do
    # A child that ended but is not reaped yet (a zombie) has ended.
    if kill -0 "$pid" 2>/dev/null && [ "$(sed -E 's/.*\) ([A-Z]).*/\1/' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
      return 1
    fi
  done
}
# Asked to end, each has a while to do so; what is left is killed.
stop_all() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  wait_until 10 all_ended
  for pid in "${pids[@]}"; do
    kill -9 "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap stop_all EXIT

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# The program's own working directory: no settings file or language file of anyone else's.
if [ -z "$run_dir" ]; then
  run_dir=$work/run
  mkdir -p "$run_dir"
fi
cd "$run_dir"
# xvfb-run starts the command once the server says it is ready; on a loaded machine the program
# still once found nobody answering on the display. It starts when the display answers.
display_answers() { xdpyinfo >/dev/null 2>&1; }
if ! wait_until "$UI_WAIT_SECONDS" display_answers; then
  echo "atspi_bus: FAILED: nothing answered on the display $DISPLAY within $UI_WAIT_SECONDS s; the X server said:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
timeout 240 "$python" "$script" "$app_pid" "$cli"
status=$?
if [ $status -ne 0 ]; then
  [ $status -eq 124 ] && echo "atspi_bus: FAILED: the bus check did not finish within 240 s" >&2
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "atspi_bus: the program is no longer running" >&2
  fi
  echo "--- program output:" >&2
  tail -n 40 "$work/app.log" >&2
  echo "--- X server output:" >&2
  tail -n 20 "$work/xvfb.log" >&2
fi
exit $status
INSIDE

export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
run_on_new_display() {
  xvfb-run -a -e "$work/xvfb.log" -s "$(xvfb_server_args 1024x768x24)" \
    dbus-run-session -- bash "$work/inside.sh" "$app" "$cli" "$python" "$launcher" "$here/atspi_bus.py" "$work" "$run_dir" \
    2>"$work/stderr.log"
}
status=0
run_on_new_display || status=$?
# The program found no X server on a display that had just answered when the server reset as the
# probe left (xvfb_server_args now says -noreset); should it happen again, a new server, once.
if [ $status -ne 0 ] && grep -q 'could not connect to display' "$work/app.log" 2>/dev/null; then
  grep -v -e 'Failed to set fd limit' -e 'XDG_RUNTIME_DIR' "$work/stderr.log" >&2 || true
  echo "atspi_bus: the program could not reach the X server; once more on a new one" >&2
  status=0
  run_on_new_display || status=$?
fi
# The bus daemons' complaints about limits they may not raise in a container are noise.
grep -v -e 'Failed to set fd limit' -e 'XDG_RUNTIME_DIR' "$work/stderr.log" >&2 || true
exit $status
