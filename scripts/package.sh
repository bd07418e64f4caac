#!/usr/bin/env bash
# Builds the Debian package of Quadrivia: installs what is missing, builds the web page's folder
# (scripts/web.sh, WebAssembly, without serving it), builds both programs in
# build-deb (the preset "deb") with Debian's hardening flags, makes
# build-deb/quadrivia_<version>_<arch>.deb with CPack (its dependencies read from the binaries by
# dpkg-shlibdeps) and lists lintian's remarks.
#   scripts/package.sh
# Install the result with: sudo apt install ./build-deb/quadrivia_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-deb # the preset "deb"
bash "$root/scripts/install-deps.sh" package

# The web folder first: the package installs it as it is in /usr/share/quadrivia/web, so the
# deb build itself never needs Emscripten. It is built before Debian's flags are exported below:
# they are the desktop compiler's (some mean nothing to WebAssembly), and the folder must be the
# one the web tests check.
WEB_BUILD_ONLY=1 bash "$root/scripts/web.sh"

# Debian's own compiler and linker flags (fortify, stack protector, relro, bindnow), so the
# package is built the way Debian builds its own. CMake takes them from the environment when it
# first configures build-deb.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cd "$root"
cmake --preset deb -DQUADRIVIA_WEB_SITE="$root/build-web/site"
cmake --build --preset deb
rm -f "$build"/quadrivia_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/quadrivia_*.deb)
echo
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Installed-Size
echo
echo "lintian:"
lintian --info "$deb" || true
