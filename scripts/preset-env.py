#!/usr/bin/env python3
"""Prints, as shell export lines, the environment a test preset of CMakePresets.json sets (the
sanitizer options), so the scripts that run a program outside ctest use the same options and
they are written in one place. A variable the caller already set is left as it is.
    eval "$(python3 scripts/preset-env.py PRESET)"
"""
import json
import os
import shlex
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as f:
    presets = {p["name"]: p for p in json.load(f)["testPresets"]}


def environment(name):
    preset = presets[name]
    merged = {}
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        merged.update(environment(parent))
    merged.update(preset.get("environment", {}))
    return merged


if len(sys.argv) != 2 or sys.argv[1] not in presets:
    sys.exit("usage: preset-env.py TEST-PRESET")
for key, value in environment(sys.argv[1]).items():
    if key not in os.environ:
        print("export %s=%s" % (key, shlex.quote(value.replace("${sourceDir}", root))))
