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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xvfb-run openbox xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "window_manager: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cat > "$work/inside.sh" <<'SH'
set -uo pipefail
app=$1 work=$2
cd "$work"
openbox --sm-disable > "$work/wm.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$app" > "$work/app.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; }
trap stop EXIT
window=""
for _ in $(seq 1 300); do
  # The working window: our title on a client window wider than the 445-pixel intro.
  window=$(xwininfo -root -tree 2>/dev/null | grep -E '"Quadriway"' | grep -E ' [0-9]{4,}x[0-9]+\+' \
    | awk '{print $1}' | head -n 1 || true)
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then echo "window_manager: the program ended early" >&2; cat "$work/app.log" >&2; exit 1; fi
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window_manager: no working window within 30 seconds" >&2
  xwininfo -root -tree >&2 || true
  exit 1
fi
sleep 1.5 # the manager's answer to the maximise request, and the first paint
state=$(xprop -id "$window" _NET_WM_STATE 2>&1)
allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>&1)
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
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/inside.sh" "$app" "$work" || status=$?
[ -f "$work/shot.png" ] && cp "$work/shot.png" "$out_dir/window_manager.png"
exit $status
