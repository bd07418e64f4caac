# What the bus checks (atspi_bus.sh, atspi_plot.sh) share, sourced by each.
#
# atspi_find_tools NAME: sets python (the system's Python, which has the distribution's pyatspi;
# a python3 earlier on PATH may not) and launcher (the AT-SPI bus launcher), or exits saying, as
# NAME, which tool or package is missing.
atspi_find_tools() {
  local name=$1 candidate tool
  python=/usr/bin/python3
  [ -x "$python" ] || python=$(command -v python3)
  launcher=""
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [ -x "$candidate" ]; then launcher=$candidate; break; fi
  done
  for tool in xvfb-run dbus-run-session xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "$name: '$tool' is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
  done
  [ -n "$launcher" ] || { echo "$name: at-spi-bus-launcher is missing (package at-spi2-core)" >&2; exit 1; }
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "$name: python3-pyatspi is missing" >&2; exit 1; }
}
