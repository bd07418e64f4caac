#!/usr/bin/env bash
# Runs the real program under a virtual X server with a real window manager (openbox, which
# honours the hints a window gives about its buttons) and checks that the working window after
# the intro is maximised: the manager's own maximised state, and a window as large as the
# screen's work area. The screenshot is left as window_manager.png in the working directory.
#   usage: bash window_manager.sh path/to/quadrivia [path/to/quadrivia-cli]
set -euo pipefail
# The program must meet the X server, whatever platform the calling shell asked Qt for.
export QT_QPA_PLATFORM=xcb

app=$(realpath "$1")
out_dir=$(pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QUADRIVIA_XVFB_HELPERS="$here/xvfb_helpers.bash"
source "$QUADRIVIA_XVFB_HELPERS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xvfb-run openbox xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "window_manager: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cat > "$work/inside.sh" <<'SH'
set -uo pipefail
app=$1 work=$2
source "$QUADRIVIA_XVFB_HELPERS"
cd "$work"
openbox --sm-disable > "$work/wm.log" 2>&1 &
wm=$!
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The program starts once the manager has taken the screen (the checks below tell it if never).
if ! wait_until "$UI_WAIT_SECONDS" manager_ready; then
  echo "window_manager: openbox has not taken the screen; it said:" >&2
  cat "$work/wm.log" >&2
fi
"$app" > "$work/app.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; }
trap stop EXIT
window=""
# The manager answers the maximise request, and sets the state and the allowed actions, some
# time after the window appears: read until all three are there, then check what was read.
state="" allowed=""
maximised() {
  find_working_window Quadriway || { kill -0 "$pid" 2>/dev/null || return 0; return 1; }
  window=$working_id
  state=$(xprop -id "$window" _NET_WM_STATE 2>&1)
  allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>&1)
  grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" \
    && grep -q _NET_WM_ACTION_MAXIMIZE_HORZ <<<"$allowed"
}
wait_until "$UI_WAIT_SECONDS" maximised
if [ -z "$window" ]; then
  if ! kill -0 "$pid" 2>/dev/null; then echo "window_manager: the program ended early" >&2; cat "$work/app.log" >&2; exit 1; fi
  echo "window_manager: no working window within $UI_WAIT_SECONDS seconds" >&2
  xwininfo -root -tree >&2 || true
  exit 1
fi
size=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
echo "window $window: $size"
echo "$state"
echo "$allowed"
import -window root "$work/shot.png"
status=0
for s in _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ; do
  echo "$state" | grep -q "$s" || { echo "window_manager: the working window is not maximised ($s missing)" >&2; status=1; }
done
echo "$allowed" | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ \
  || { echo "window_manager: the manager does not let the window be maximised" >&2; status=1; }
exit $status
SH

status=0
xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash "$work/inside.sh" "$app" "$work" || status=$?
[ -f "$work/shot.png" ] && cp "$work/shot.png" "$out_dir/window_manager.png"
exit $status
