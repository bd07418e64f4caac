#!/usr/bin/env bash
# Runs the real program under a virtual X server, waits for the working window after the
# intro, takes a screenshot and checks what a user would see: a black plot on the left half
# with white axes and the curve in both of its colours. With the command-line tool's path as
# the second argument, its PNG of the same plot is checked too. The screenshot is left as
# xvfb_window.png in the working directory.
#   usage: bash xvfb_window.sh path/to/quadrivia [path/to/quadrivia-cli]
set -euo pipefail
# The program must meet the X server, whatever platform the calling shell asked Qt for.
export QT_QPA_PLATFORM=xcb

app=$(realpath "$1")
cli=${2:+$(realpath "$2")}
out_dir=$(pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QUADRIVIA_XVFB_HELPERS="$here/xvfb_helpers.bash"
source "$QUADRIVIA_XVFB_HELPERS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xvfb-run xwininfo import convert python3; do
  command -v "$tool" >/dev/null || { echo "xvfb_window: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cat > "$work/check.py" <<'PY'
import sys

def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6", "not a binary PPM"
    width, height, maxval = int(parts[1]), int(parts[2]), int(parts[3])
    assert maxval == 255
    pixels = parts[4]
    return width, height, pixels

def check(path, left, top, width_limit, label):
    w, h, px = read_ppm(path)
    right = left + width_limit if width_limit else w
    def at(x, y):
        i = 3 * (y * w + x)
        return px[i], px[i + 1], px[i + 2]
    black = white = aqua = yellow = total = 0
    white_rows = {}
    white_cols = {}
    for y in range(top, h):
        for x in range(left, right):
            p = at(x, y)
            total += 1
            if p == (0, 0, 0):
                black += 1
            elif p == (255, 255, 255):
                white += 1
                white_rows[y] = white_rows.get(y, 0) + 1
                white_cols[x] = white_cols.get(x, 0) + 1
            elif p == (0, 255, 255):
                aqua += 1
            elif p == (255, 255, 0):
                yellow += 1
    span_x = right - left
    span_y = h - top
    axis_row = max(white_rows.values(), default=0)
    axis_col = max(white_cols.values(), default=0)
    problems = []
    if black < 0.8 * total:
        problems.append("the plot area is not mostly black (%d of %d pixels)" % (black, total))
    if axis_row < 0.8 * span_x:
        problems.append("no white horizontal axis (longest white row %d of %d)" % (axis_row, span_x))
    if axis_col < 0.6 * span_y:
        problems.append("no white vertical axis (longest white column %d of %d)" % (axis_col, span_y))
    if aqua < 100:
        problems.append("too little aqua curve (%d pixels)" % aqua)
    if yellow < 50:
        problems.append("too little yellow curve (%d pixels)" % yellow)
    print("%s: black %d, white %d, aqua %d, yellow %d of %d" % (label, black, white, aqua, yellow, total))
    for p in problems:
        print("%s: %s" % (label, p))
    return not problems

if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "screen":
        w, h, _ = read_ppm(path)
        # Below the menu bar and the tool strip, the left half of the screen.
        ok = check(path, 0, 80, w // 2, "screenshot")
    else:
        ok = check(path, 0, 0, 0, "cli picture")
    sys.exit(0 if ok else 1)
PY

cat > "$work/inside.sh" <<'SH'
set -euo pipefail
app=$1 work=$2
source "$QUADRIVIA_XVFB_HELPERS"
cd "$work"
"$app" > "$work/app.log" 2>&1 &
pid=$!
found=""
working_window() {
  if find_working_window Quadriway; then
    found=$working_line
    return 0
  fi
  ! kill -0 "$pid" 2>/dev/null
}
wait_until "$UI_WAIT_SECONDS" working_window || true
if [ -z "$found" ]; then
  if ! kill -0 "$pid" 2>/dev/null; then echo "xvfb_window: the program ended early" >&2; cat "$work/app.log" >&2; exit 1; fi
  echo "xvfb_window: no working window within $UI_WAIT_SECONDS seconds" >&2
  xwininfo -root -tree >&2 || true
  kill "$pid" 2>/dev/null || true
  exit 1
fi
# The first solution and its paint: screenshots until one shows the plot the check wants (the
# last one taken is checked again, and its failure told, after the wait).
painted() {
  import -window root "$work/shot.png" && convert "$work/shot.png" -depth 8 "$work/shot.ppm" \
    && python3 "$work/check.py" screen "$work/shot.ppm" >/dev/null
}
wait_until "$UI_WAIT_SECONDS" painted || true
kill "$pid"
wait "$pid" 2>/dev/null || true
SH

xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash "$work/inside.sh" "$app" "$work"
cp "$work/shot.png" "$out_dir/xvfb_window.png"
convert "$work/shot.png" -depth 8 "$work/shot.ppm"
status=0
python3 "$work/check.py" screen "$work/shot.ppm" || status=1

if [ -n "$cli" ]; then
  "$cli" plot 1 -2 -3 --size 1280x744 -o "$work/cli.png"
  # ImageMagick reading the file is the check that our encoder writes a valid PNG.
  convert "$work/cli.png" -depth 8 "$work/cli.ppm"
  python3 "$work/check.py" cli "$work/cli.ppm" || status=1
fi
exit $status
