#!/usr/bin/env bash
# Draws the web page's app icons from the program's icon (resources/icons/quadrivia.svg) with
# Debian's headless Chromium, into web/icons/: 192 and 512 pixels as the icon is, and a maskable
# 512 whose whole square is the program's blue with the icon inside the central circle that a
# launcher's mask always keeps (a radius of 40 %; the curve's far ends reach 56 % of the icon's
# side from its centre, so the icon is drawn 360 pixels wide). Run again after changing the icon.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/resources/icons/quadrivia.svg" "$work/"
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
  --disable-sync --hide-scrollbars "--user-data-dir=$work/profile")
if [ "$(id -u)" -eq 0 ]; then
  flags+=(--no-sandbox)
fi
draw() { # NAME SIDE BACKGROUND ICON-SIDE
  local name=$1 side=$2 background=$3 icon=$4
  printf '<!DOCTYPE html><style>html,body{margin:0;background:%s}div{width:%dpx;height:%dpx;display:flex;align-items:center;justify-content:center}img{width:%dpx;height:%dpx}</style><div><img src="quadrivia.svg"></div>' \
    "$background" "$side" "$side" "$icon" "$icon" >"$work/$name.html"
  chromium "${flags[@]}" --default-background-color=00000000 "--window-size=$side,$side" \
    "--screenshot=$root/web/icons/$name.png" "file://$work/$name.html" 2>/dev/null
}
mkdir -p "$root/web/icons"
draw quadrivia-192 192 transparent 192
draw quadrivia-512 512 transparent 512
draw quadrivia-maskable-512 512 '#0000a0' 360
