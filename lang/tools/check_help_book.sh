#!/usr/bin/env bash
# Checks a translator's help book with the program's own help reader, and with the checks our
# shipped books pass: the encoding and the directives, the five topics the program asks for,
# index entries and text in every topic, the topics in the order of our books, and the
# calculator's messages quoted word for word.
#   bash lang/tools/check_help_book.sh PATH/TO/Book.hlp
# Run it in a copy of the source tree: it builds the core's tests (preset "core", no Qt needed)
# the first time, and then only what changed. Exit status 0 when the book passes.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 BOOK.hlp" >&2
  exit 2
fi
if [[ ! -f $1 ]]; then
  echo "$0: $1: no such file" >&2
  exit 2
fi
book=$(realpath -- "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset core && cmake --build --preset core --target localisation_tests; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "$0: the check could not be built (see above)" >&2
  exit 2
fi
if QUADRIVIA_HELP_BOOK=$book build-core/tests/localisation_tests --gtest_filter='TranslatorsBook.*' \
  --gtest_brief=1; then
  echo "$book: the help book passes"
else
  echo "$book: the help book has the faults listed above" >&2
  exit 1
fi
