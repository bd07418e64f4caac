# Sourced by the tests under a virtual X server: they wait for the condition they check, up to a
# deadline, and never for a fixed time, because the machine that runs them may be loaded (the
# sanitizer build on two busy cores takes many times as long as an idle desktop).

# The deadline, in seconds, of a wait for something the program does after an input or on
# starting: long enough for the slowest machine we run on, short enough that a failure is told.
UI_WAIT_SECONDS=${UI_WAIT_SECONDS:-30}

# xvfb_server_args WIDTHxHEIGHTxDEPTH: the virtual server's arguments for `xvfb-run -s`: one
# screen of that size, and no reset. An X server resets when its last client leaves, and turns
# new clients away for a moment while it does: a program started just after a probe such as
# xdpyinfo or xwininfo had left then found "could not connect to display" (under load, 8 of 200
# successive connections failed so; with -noreset none did).
xvfb_server_args() {
  echo "-screen 0 $1 -noreset"
}

# wait_until SECONDS COMMAND [ARG...]: runs the command every tenth of a second until it succeeds
# or SECONDS have passed; the status is the command's last one. The command runs in this shell,
# so a function may leave what it read in variables for the caller's messages.
wait_until() {
  local limit=$1
  shift
  local end=$((SECONDS + limit)) status
  while true; do
    if "$@"; then
      return 0
    else
      status=$?
    fi
    if ((SECONDS >= end)); then
      return "$status"
    fi
    sleep 0.1
  done
}

# find_working_window TITLE-PATTERN: the program's working window, a client window whose title
# matches the extended pattern, wider than the 445-pixel intro and shown on the screen. Sets
# working_id and working_line (the window's line of `xwininfo -root -tree`, with its size), or
# fails. Shown, because at the end of the intro the window is hidden, made as large as the screen
# and shown again: while hidden it is already that large, but the manager has withdrawn it, with
# none of its state and allowed actions.
find_working_window() {
  local pattern=$1 line id
  working_id="" working_line=""
  while read -r line; do
    id=${line%% *}
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      working_id=$id working_line=$line
      return 0
    fi
  done < <(xwininfo -root -tree 2>/dev/null | grep -E "\"$pattern\"" | grep -E ' [0-9]{4,}x[0-9]+\+' | sed 's/^ *//')
  return 1
}
