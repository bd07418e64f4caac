#!/usr/bin/env bash
# Installs what building and running need (when missing), builds the program alone (the preset
# "run": optimised, no tests, no command-line tool, in build/) and starts it. Extra arguments go to
# the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh" run
cd "$root"
cmake --preset run >/dev/null
cmake --build --preset run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting Quadrivia under xvfb-run (see the README to look at it)." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/src/app/quadrivia" "$@"
fi
exec "$root/build/src/app/quadrivia" "$@"
