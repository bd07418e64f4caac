#!/usr/bin/env bash
# The test programs are compiled a few sources at a time as one unit (cmake/Unity.cmake), and
# which sources share a unit changes as files are added. A name two test files each keep to
# themselves in an anonymous namespace then clashes only once they meet. This compiles, for each
# core library's test program, all of its sources as one unit (syntax only), so that a clash is
# found whatever the grouping.
#
#   usage: bash scripts/unity-check.sh [BUILD-FOLDER]   (default build-core, configured)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build-core}")
[ -f "$build/compile_commands.json" ] || { echo "unity-check: configure $build first (cmake --preset core)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$root" "$build" "$work" <<'PY'
import glob, json, os, shlex, subprocess, sys

root, build, work = sys.argv[1:4]
commands = json.load(open(os.path.join(build, "compile_commands.json")))
failed = []
for lib in sorted(os.listdir(os.path.join(root, "tests"))):
    sources = sorted(glob.glob(os.path.join(root, "tests", lib, "*.cpp")))
    entry = next((e for e in commands if "/%s_tests_unity/" % lib in e["file"]), None)
    if len(sources) < 2 or entry is None:
        continue
    unit = os.path.join(work, lib + ".cpp")
    with open(unit, "w") as out:
        out.writelines('#include "%s"\n' % s for s in sources)
    args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD") and arg != entry["file"]:
            kept.append(arg)
    result = subprocess.run(kept + ["-fsyntax-only", unit], cwd=entry["directory"], capture_output=True, text=True)
    print("%s %s_tests: %d sources in one unit" % ("ok  " if result.returncode == 0 else "FAIL", lib, len(sources)))
    if result.returncode != 0:
        failed.append(lib)
        sys.stderr.write(result.stderr[:4000])
sys.exit(1 if failed else 0)
PY
