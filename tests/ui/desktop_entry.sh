#!/usr/bin/env bash
# Starts the program as the desktop menu does, by the Exec line of resources/quadrivia.desktop,
# for a new user on a Spanish desktop: an empty home folder, no XDG_CONFIG_HOME. Checks that the
# program made ~/.config/quadrivia private (mode 700) and works in it, that nothing else appeared
# in the home folder, and that it found the Spanish language file we ship although the folder it
# works in has none (its window is titled in Spanish).
#   usage: bash desktop_entry.sh path/to/quadrivia [path/to/quadrivia-cli]
set -euo pipefail
export QT_QPA_PLATFORM=xcb

app=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
entry="$here/../../resources/quadrivia.desktop"
export QUADRIVIA_XVFB_HELPERS="$here/xvfb_helpers.bash"
source "$QUADRIVIA_XVFB_HELPERS"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "desktop_entry: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a words <<<"$exec_line"
if [ "${words[0]:-}" != quadrivia ]; then
  echo "desktop_entry: the Exec line does not start the program: $exec_line" >&2
  exit 1
fi
words[0]=$app

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -m 700 "$home"
folder="$home/.config/quadrivia"

cat > "$work/inside.sh" <<'INSIDE'
set -u
folder=$1
shift
source "$QUADRIVIA_XVFB_HELPERS"
# Started from the root folder, like a desktop session that is nowhere in particular.
cd /
"$@" 2>"$HOME/../stderr" &
pid=$!
found_cwd="" title=""
# Until the program works in its folder and shows its Spanish title, or has ended.
started() {
  found_cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null || true)
  title=$(xdotool search --name '^Cuadriv' getwindowname 2>/dev/null | head -n 1 || true)
  { [ "$found_cwd" = "$folder" ] && [ -n "$title" ]; } || ! kill -0 "$pid" 2>/dev/null
}
wait_until "$UI_WAIT_SECONDS" started
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "cwd=$found_cwd"
echo "title=$title"
INSIDE

start_from_menu() {
  env -u XDG_CONFIG_HOME HOME="$home" LANG=es_ES.UTF-8 LC_ALL= LC_MESSAGES= \
    xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash "$work/inside.sh" "$folder" "${words[@]}"
}
report=$(start_from_menu)
# Twice in cold runs of the whole suite a program found no X server on the display xvfb-run had
# just started, most likely the server's reset that xvfb_server_args now turns off; should it
# happen again, a new server, once.
if grep -q 'could not connect to display' "$work/stderr" 2>/dev/null; then
  echo "desktop_entry: the program could not reach the X server; once more on a new one" >&2
  cat "$work/stderr" >&2
  report=$(start_from_menu)
fi
echo "$report"
status=0
if [ "$(sed -n 's/^cwd=//p' <<<"$report")" != "$folder" ]; then
  echo "desktop_entry: the program does not work in $folder" >&2
  status=1
fi
if [ -z "$(sed -n 's/^title=//p' <<<"$report")" ]; then
  echo "desktop_entry: no window titled in Spanish" >&2
  status=1
fi
if [ ! -d "$folder" ] || [ "$(stat -c %a "$folder")" != 700 ]; then
  echo "desktop_entry: $folder is not a private folder" >&2
  status=1
fi
# Hidden folders such as ~/.cache or ~/.dbus belong to the libraries and the session; a visible
# file in the home folder (a settings file above all) would be ours.
others=$(cd "$home" && find . -mindepth 1 -maxdepth 1 -not -name '.*')
[ -d "$home/.config" ] && others+=$(cd "$home" && find .config -mindepth 1 -maxdepth 1 -not -name quadrivia)
if [ -n "$others" ]; then
  echo "desktop_entry: the home folder holds files of ours: $others" >&2
  status=1
fi
if grep -q '^quadrivia:' "$work/stderr"; then
  echo "desktop_entry: the program complained: $(cat "$work/stderr")" >&2
  status=1
fi
exit $status
