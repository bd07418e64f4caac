#!/usr/bin/env bash
# The plot's picture read from outside the program: the real program under a virtual X server,
# its copy command run the way a user runs it (Ctrl+C in English; the context menu opened by a
# right click and its access key in Italian), the clipboard read with xclip. The PNG on the
# clipboard must be byte for byte the file quadrivia-cli writes for the window's client area,
# its bitmap the same pixels, and both the pixels the screen shows under the tool strip.
# The screenshots of the open context menu are left as xvfb_clipboard_menu_<language>.png in
# the working directory.
#   usage: bash xvfb_clipboard.sh path/to/quadrivia path/to/quadrivia-cli
set -euo pipefail
# The program must meet the X server, whatever platform the calling shell asked Qt for.
export QT_QPA_PLATFORM=xcb

app=$(realpath "$1")
cli=$(realpath "$2")
out_dir=$(pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QUADRIVIA_XVFB_HELPERS="$here/xvfb_helpers.bash"
source "$QUADRIVIA_XVFB_HELPERS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in xvfb-run xwininfo xdotool xclip import convert python3 cmp; do
  command -v "$tool" >/dev/null || { echo "xvfb_clipboard: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cat > "$work/inside.sh" <<'SH'
set -euo pipefail
app=$1 run=$2 how=$3 check=$4
source "$QUADRIVIA_XVFB_HELPERS"
mkdir -p "$run/cwd"
cd "$run/cwd"
"$app" > "$run/app.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
line=""
working_window() {
  # Titled in the language of the run.
  if find_working_window 'Quadri[a-z]+'; then
    line=$working_line
    return 0
  fi
  ! kill -0 "$pid" 2>/dev/null
}
wait_until "$UI_WAIT_SECONDS" working_window || true
kill -0 "$pid" 2>/dev/null || { echo "xvfb_clipboard: the program ended early" >&2; cat "$run/app.log" >&2; exit 1; }
[ -n "$line" ] || { echo "xvfb_clipboard: no working window within $UI_WAIT_SECONDS seconds" >&2; exit 1; }
echo "$line" | grep -oE ' [0-9]+x[0-9]+\+' | head -1 | tr -d ' +' > "$run/window_size"
window=$(echo "$line" | awk '{print $1}')
# A screenshot of the whole screen, as a PPM for check.py.
shoot() {
  import -window root "$run/$1.png" && convert "$run/$1.png" -depth 8 "$run/$1.ppm"
}
# The first solution and its paint: the curve in both its colours on the plot.
painted() { shoot screen && python3 "$check" painted "$run/screen.ppm" >/dev/null; }
menu_open() { shoot menu && python3 "$check" menu "$run/screen.ppm" "$run/menu.ppm" >/dev/null; }
menu_closed() { shoot closed && ! python3 "$check" menu "$run/screen.ppm" "$run/closed.ppm" >/dev/null; }
# Both of the picture's kinds on the clipboard (the checks outside read them).
offered() {
  xclip -selection clipboard -o -t TARGETS > "$run/targets" 2>/dev/null \
    && grep -qx image/png "$run/targets" && grep -qx image/bmp "$run/targets"
}
xdotool windowfocus --sync "$window"
xdotool mousemove --sync 1000 600 # over the texts' half, away from the plot
wait_until "$UI_WAIT_SECONDS" painted || true

# The plot's context menu, opened by a right click on the plot.
xdotool mousemove --sync 300 450 click 3
wait_until "$UI_WAIT_SECONDS" menu_open || true
if [ "$how" = keys ]; then
  xdotool key Escape
  wait_until "$UI_WAIT_SECONDS" menu_closed || true
  xdotool key ctrl+c
else
  xdotool key c # the access key of the copy command
fi
wait_until "$UI_WAIT_SECONDS" offered || true
xclip -selection clipboard -o -t TARGETS > "$run/targets"
xclip -selection clipboard -o -t image/png > "$run/clip.png"
xclip -selection clipboard -o -t image/bmp > "$run/clip.bmp"
SH

cat > "$work/check.py" <<'PY'
import struct, sys

def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6", "not a binary PPM"
    return int(parts[1]), int(parts[2]), parts[4]

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", head[16:24])

mode = sys.argv[1]
if mode == "size":
    w, h = png_size(sys.argv[2])
    print(w, h)
elif mode == "same":
    a, b = read_ppm(sys.argv[2]), read_ppm(sys.argv[3])
    sys.exit(0 if a == b else 1)
elif mode == "screen":
    # The picture against the screen: the client area starts under the menu bar; the tool strip
    # covers the plot's top rows.
    pw, ph, pic = read_ppm(sys.argv[2])
    sw, sh, scr = read_ppm(sys.argv[3])
    top, strip = int(sys.argv[4]), int(sys.argv[5])
    bad = 0
    for y in range(strip, ph):
        row_p = pic[3 * y * pw: 3 * (y + 1) * pw]
        s = 3 * ((top + y) * sw)
        row_s = scr[s: s + 3 * pw]
        if row_p != row_s:
            bad += 1
    print("rows %d..%d of the picture: %d differ from the screen" % (strip, ph - 1, bad))
    sys.exit(0 if bad == 0 else 1)
elif mode == "painted":
    # The plot drawn: the curve in both of its colours on the left half, under the tool strip.
    w, h, a = read_ppm(sys.argv[2])
    colours = {}
    for y in range(80, h):
        for x in range(0, w // 2):
            p = a[3 * (y * w + x): 3 * (y * w + x) + 3]
            if p in (b"\x00\xff\xff", b"\xff\xff\x00"):
                colours[p] = colours.get(p, 0) + 1
    sys.exit(0 if colours.get(b"\x00\xff\xff", 0) >= 100 and colours.get(b"\xff\xff\x00", 0) >= 50 else 1)
elif mode == "menu":
    # An open menu: many pixels around the click differ from the screen without it.
    w, h, a = read_ppm(sys.argv[2])
    _, _, b = read_ppm(sys.argv[3])
    changed = sum(1 for y in range(440, 560) for x in range(290, 600)
                  if a[3 * (y * w + x): 3 * (y * w + x) + 3] != b[3 * (y * w + x): 3 * (y * w + x) + 3])
    print("pixels changed where the menu opens: %d" % changed)
    sys.exit(0 if changed > 2000 else 1)
PY

status=0
for run in "en_GB.UTF-8 keys en" "it_IT.UTF-8 menu it"; do
  set -- $run
  lang=$1 how=$2 name=$3
  dir="$work/$name"
  mkdir -p "$dir"
  env LANG="$lang" LC_ALL="$lang" xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash "$work/inside.sh" "$app" "$dir" "$how" "$work/check.py"
  cp "$dir/menu.png" "$out_dir/xvfb_clipboard_menu_$name.png"

  for target in image/png image/bmp; do
    grep -qx "$target" "$dir/targets" || { echo "$name: the clipboard offers no $target" >&2; status=1; }
  done
  read -r pw ph < <(python3 "$work/check.py" size "$dir/clip.png")
  IFS=x read -r ww wh < "$dir/window_size"
  # The picture is the left half of the client area; the client area is the window less its
  # menu bar.
  client_w=$ww client_h=$ph menu_bar=$((wh - ph))
  if [ "$pw" -ne $((client_w / 2)) ] || [ "$menu_bar" -lt 10 ] || [ "$menu_bar" -gt 60 ]; then
    echo "$name: a ${pw}x${ph} picture for a ${ww}x${wh} window" >&2
    status=1
    continue
  fi
  "$cli" plot 1 -2 -3 --size "${client_w}x${client_h}" -o "$dir/cli.png"
  if cmp -s "$dir/cli.png" "$dir/clip.png"; then
    echo "$name: the clipboard's PNG is quadrivia-cli plot 1 -2 -3 --size ${client_w}x${client_h}, byte for byte"
  else
    echo "$name: the clipboard's PNG differs from quadrivia-cli plot --size ${client_w}x${client_h}" >&2
    status=1
  fi
  convert "$dir/clip.png" -depth 8 "$dir/clip.ppm"
  convert "$dir/clip.bmp" -depth 8 "$dir/bmp.ppm"
  python3 "$work/check.py" same "$dir/clip.ppm" "$dir/bmp.ppm" \
    || { echo "$name: the clipboard's bitmap is not its PNG's picture" >&2; status=1; }
  convert "$dir/screen.png" -depth 8 "$dir/screen.ppm"
  python3 "$work/check.py" screen "$dir/clip.ppm" "$dir/screen.ppm" "$menu_bar" 28 || status=1
  convert "$dir/menu.png" -depth 8 "$dir/menu.ppm"
  python3 "$work/check.py" menu "$dir/screen.ppm" "$dir/menu.ppm" || { echo "$name: no context menu" >&2; status=1; }
done
exit $status
