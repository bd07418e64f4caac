#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/: the preset "bench") and runs every bench_*
# program, then prints one short table: each benchmark's time per run and, where the same
# program has a plain-fill baseline of the same size, the ratio to it: BM_Fill/N fills the plot
# raster, BM_FillScreen/N a 32-bit picture of the plot's size. Extra arguments go to every
# program, e.g. --benchmark_min_time=0.5 or --benchmark_filter=Steep.
# JOBS limits the build's parallelism. Then the start-up benchmark (bench/startup/startup.sh)
# prints its medians and ratios.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh" test
jobs=${JOBS:-$(nproc)}
build="$root/build-bench"

cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
shopt -s nullglob
programs=("$build"/bench/bench_*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs were built" >&2
  exit 1
fi
for program in "${programs[@]}"; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=$(basename "$program")
  echo "running $name ..." >&2
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$program" --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json "$@" >/dev/null
done

python3 - "$results" <<'PY'
import json, os, sys

folder = sys.argv[1]
rows = []
for file in sorted(os.listdir(folder)):
    with open(os.path.join(folder, file)) as f:
        data = json.load(f)
    program = file[:-5]
    runs = [b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    fills, screens = {}, {}
    for b in runs:
        family, _, arg = b["name"].partition("/")
        if family == "BM_Fill":
            fills[arg] = b["real_time"]
        if family == "BM_FillScreen":
            screens[arg] = b["real_time"]
    def ratio(baseline, family, arg, time):
        if family in ("BM_Fill", "BM_FillScreen") or baseline.get(arg, 0) <= 0:
            return ""
        return "%.2f" % (time / baseline[arg])
    for b in runs:
        family, _, arg = b["name"].partition("/")
        rows.append((program, b["name"], b.get("label", ""), "%.1f %s" % (b["real_time"], b["time_unit"]),
                     ratio(fills, family, arg, b["real_time"]), ratio(screens, family, arg, b["real_time"])))

header = ("program", "benchmark", "size", "time", "x fill", "x screen fill")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
print(line(header))
print(line(tuple("-" * w for w in widths)))
for r in rows:
    print(line(r))
PY

# Start-up time and memory beside a bare Qt window, under a private Xvfb (bench/startup/).
if [ -x "$build/bench/startup/startup_watch" ]; then
  echo
  bash "$root/bench/startup/startup.sh" "$build"
fi
