#!/bin/bash
# Screenshots of the calculator, the practice window, the About window, the help window, the main
# window's menus and the notice window in each language, under a real X server, for a person to
# look at: nothing cut off, nothing overlapping.
#   tests/ui/tools/screenshots.sh <build-dir> [<output-dir>]
# The pictures are not kept in the repository.
set -euo pipefail
build=${1:?usage: screenshots.sh <build-dir> [<output-dir>]}
out=${2:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/ui/quadrivia-screenshots" "$out"
ls -1 "$out"
