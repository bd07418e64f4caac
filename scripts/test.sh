#!/usr/bin/env bash
# Installs what is missing, builds Quadrivia with its tests and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVIA_TESTS=ON
cmake --build "$root/build-test" -j "$jobs"
cd "$root/build-test"
ctest --output-on-failure -j "$jobs"
