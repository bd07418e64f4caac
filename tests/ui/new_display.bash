#!/usr/bin/env bash
# Runs a command under a new virtual X server of its own, as `xvfb-run -a` does, and ends the
# server after it; the status is the command's.
#   usage: bash new_display.bash [-e SERVER-LOG] WIDTHxHEIGHTxDEPTH COMMAND [ARG...]
# xvfb-run -a picks the first display number with no lock file in /tmp and only then starts the
# server: two runs at once (two test commands on one machine) can both pick it, and a program
# then meets the other run's server or none ("could not connect to display :99", seen about once
# in a hundred runs of two test loops side by side). Here the server picks a free number itself,
# taking the lock and the sockets in one step (-displayfd), and says which once it accepts
# connections. The display needs this run's cookie.
set -uo pipefail
log=/dev/null
if [ "${1:-}" = -e ]; then
  log=$2
  shift 2
fi
if [ $# -lt 2 ]; then
  echo "usage: bash new_display.bash [-e SERVER-LOG] WIDTHxHEIGHTxDEPTH COMMAND [ARG...]" >&2
  exit 2
fi
screen=$1
shift
for tool in Xvfb xauth mcookie; do
  command -v "$tool" >/dev/null || { echo "new_display: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_helpers.bash"

dir=$(mktemp -d)
server=""
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap finish EXIT
auth=$dir/Xauthority
cookie=$(mcookie)
: >"$auth"
# The server reads its cookies when it starts, whatever display they are written for; clients
# look theirs up by the display's number, added once the server has told it.
xauth -q -f "$auth" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$auth" -nolisten tcp -screen 0 "$screen" 3>"$dir/display" >>"$log" 2>&1 &
server=$!
told() { grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null || ! kill -0 "$server" 2>/dev/null; }
wait_until "$UI_WAIT_SECONDS" told
number=$(cat "$dir/display" 2>/dev/null)
if ! [[ $number =~ ^[0-9]+$ ]] || ! kill -0 "$server" 2>/dev/null; then
  echo "new_display: the virtual X server did not start" >&2
  exit 1
fi
xauth -q -f "$auth" add ":$number" . "$cookie"
DISPLAY=:$number XAUTHORITY=$auth "$@"
