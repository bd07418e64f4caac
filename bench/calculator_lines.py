#!/usr/bin/env python3
"""How many calculator lines read differently on the desktop and on the page, and which kinds.

The desktop's calculator computes in the x87 unit's long double, with glibc's exp, log, atan,
sin and cos; the page in the same 80-bit format in software, with correctly rounded functions
(bench/function_agreement.cpp measures the functions themselves). The preset core-soft builds
the core natively with the page's arithmetic, so `quadrivia-cli eval` of the presets core and
core-soft shows what the desktop and the page show, without a browser. This draws random lines
as a pupil types them, evaluates each on both, and sorts the lines that differ by kind, with
the shortest examples. It times nothing; the README's figures come from a run with the defaults.

    usage: bench/calculator_lines.py [--count N] [--seed S]
                                     [--desktop build-core/src/app/quadrivia-cli]
                                     [--page build-core-soft/src/app/quadrivia-cli]
"""
import argparse
import collections
import os
import random
import re
import struct
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The calculator's words (it has no tangent).
FUNCTIONS = ["sin", "cos", "log", "ln", "sqrt", "exp", "abs", "arcsin", "arccos", "arctan"]


class Lines:
    """The random lines, from three families a pupil's lines fall into."""

    def __init__(self, rng):
        self.rng = rng

    def number(self):
        r = self.rng
        kind = r.randrange(6)
        if kind == 0:
            return str(r.randrange(10))
        if kind == 1:
            return str(r.randrange(10, 1000))
        if kind == 2:
            return "%.*f" % (r.randrange(1, 5), r.random() * 100)
        if kind == 3:
            return "%.*f" % (r.randrange(0, 3), r.random() * 1e7)
        if kind == 4:
            return r.choice(["pi", "e", "0.5", "0,25", "180", "90", "45", "30", "1e3"])
        return "0." + str(r.randrange(1, 100000))

    def expression(self, depth):
        r = self.rng
        if depth <= 0 or r.random() < 0.3:
            return self.number()
        kind = r.randrange(5)
        if kind == 0:
            return "%s(%s)" % (r.choice(FUNCTIONS), self.expression(depth - 1))
        if kind == 1:
            return r.choice(FUNCTIONS) + self.number()
        if kind == 2:
            return "(%s)%s%s" % (self.expression(depth - 1), r.choice("+-*/^"), self.expression(depth - 1))
        if kind == 3:
            return "-" + self.expression(depth - 1)
        return self.expression(depth - 1) + r.choice(["+", "-", "*", "/", "^", "^-"]) + self.expression(depth - 1)

    def power(self):
        """Powers and roots as in an exercise: small bases of either sign, whole and decimal
        exponents, a root written as a power of a power's inverse."""
        r = self.rng
        base = str(r.randrange(1, 41)) if r.random() < 0.8 else "%.1f" % (r.random() * 20)
        if r.random() < 0.5:
            base = "(-%s)" % base
        kind = r.randrange(5)
        if kind == 0:
            return "%s^%d" % (base, r.randrange(0, 11))
        if kind == 1:
            return "%s^-%d" % (base, r.randrange(1, 6))
        if kind == 2:
            return "%s^%d^-1" % (base, r.randrange(2, 8))
        if kind == 3:
            return "%s^(1/%d)" % (base, r.randrange(2, 8))
        return "%s^%s" % (base, r.choice(["0.5", "1.5", "2.5", "0.25", "0,2"]))

    def function(self):
        """One function of a number as a pupil types it: an angle, a value for an arc, a
        positive number for a logarithm or a root, an exponent."""
        r = self.rng
        name = r.choice(FUNCTIONS)
        if name in ("sin", "cos"):
            arg = str(r.randrange(-720, 721)) if r.random() < 0.7 else "%.2f" % (r.random() * 720 - 360)
        elif name in ("arcsin", "arccos"):
            arg = "%.*f" % (r.randrange(1, 4), r.random() * 2 - 1)
        elif name in ("log", "ln", "sqrt"):
            arg = self.number()
        elif name == "exp":
            arg = "%.*f" % (r.randrange(0, 3), r.random() * 40 - 20)
        else:
            arg = "%.*f" % (r.randrange(0, 3), r.random() * 200 - 100)
        return "%s(%s)" % (name, arg)

    def draw(self):
        family = self.rng.choices(["expression", "power", "function"], weights=[4, 3, 3])[0]
        if family == "expression":
            return family, self.expression(self.rng.randrange(1, 5))
        return family, getattr(self, family)()


FIXED = re.compile(r"^-?\d+(\.\d{10})?$")
EXPONENT = re.compile(r"^[ -]\d\.\d{14}E[+-]\d{4}$")


def is_number(text):
    return bool(FIXED.match(text) or EXPONENT.match(text))


def single(x):
    """The position of x among the single-precision values, in their order."""
    bits = struct.unpack("<i", struct.pack("<f", x))[0]
    return bits if bits >= 0 else -(bits & 0x7FFFFFFF)


def kind_of(desktop, page):
    """The kind of a difference, in words."""
    if is_number(desktop) and is_number(page):
        d, p = float(desktop.replace(" ", "")), float(page.replace(" ", ""))
        whole = [t for t in (desktop, page) if FIXED.match(t) and "." not in t]
        if len(whole) == 1 and abs(d - p) < 1e-6 * max(1.0, abs(d)):
            return "a whole number on one, the same with 10 decimals on the other"
        scale = max(abs(d), abs(p))
        # The calculator shows its result as a float: a last bit either side of a halfway point
        # between two floats shows as one float or the next.
        if abs(single(d) - single(p)) == 1:
            return "neighbouring floats (the result lies at a halfway point between two floats)"
        if FIXED.match(desktop) and FIXED.match(page) and abs(d - p) <= 1.5e-10:
            return "the last of the 10 decimals"
        if EXPONENT.match(desktop) and EXPONENT.match(page) and abs(d - p) <= 1.5e-14 * scale:
            return "the last of the 15 digits"
        return "a larger difference (a later step magnifies the last bit)"
    if is_number(page):
        return "a value on the page, %r on the desktop" % desktop
    if is_number(desktop):
        return "a value on the desktop, %r on the page" % page
    return "%r on the desktop, %r on the page" % (desktop, page)


def evaluate(cli, lines, radians):
    text = "".join(line + "\n" for line in lines).encode("utf-8")
    args = [cli, "eval"] + (["--radians"] if radians else []) + ["-"]
    out = subprocess.run(args, input=text, capture_output=True, check=False).stdout.decode("utf-8")
    results = out.split("\n")[:-1]
    if len(results) != len(lines):
        sys.exit("calculator_lines: %s gave %d lines for %d" % (cli, len(results), len(lines)))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=20260103)
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build-core/src/app/quadrivia-cli"))
    parser.add_argument("--page", default=os.path.join(ROOT, "build-core-soft/src/app/quadrivia-cli"))
    parser.add_argument("--examples", type=int, default=8)
    options = parser.parse_args()
    for cli in (options.desktop, options.page):
        if not os.access(cli, os.X_OK):
            sys.exit("calculator_lines: no %s (cmake --build --preset core / core-soft)" % cli)

    rng = random.Random(options.seed)
    generator = Lines(rng)
    drawn = [(generator.draw(), rng.random() < 0.5) for _ in range(options.count)]
    # None of these lines touches the calculator's memory, so the state the tool carries from
    # one line to the next shows nothing a fresh calculator per line would not.
    results = {}
    for radians in (False, True):
        chosen = [i for i, (_, r) in enumerate(drawn) if r == radians]
        lines = [drawn[i][0][1] for i in chosen]
        for cli in (options.desktop, options.page):
            for i, result in zip(chosen, evaluate(cli, lines, radians)):
                results.setdefault(i, []).append(result)

    families = collections.Counter(family for (family, _), _ in drawn)
    values = sum(1 for d, _ in results.values() if is_number(d))
    kinds = collections.defaultdict(list)
    differing = collections.Counter()
    for i, ((family, line), radians) in enumerate(drawn):
        desktop, page = results[i]
        if desktop != page:
            differing[family] += 1
            kinds[kind_of(desktop, page)].append((len(line), line, radians, desktop, page))

    total = sum(differing.values())
    print("calculator lines, the desktop (preset core) against the page (preset core-soft)")
    print("%d random lines, seed %d, half in degrees and half in radians; %d gave a value on the desktop"
          % (options.count, options.seed, values))
    print("%d differ (%.3f%%)" % (total, 100.0 * total / options.count))
    for family in ("expression", "power", "function"):
        print("  %-10s %6d lines, %5d differ" % (family, families[family], differing[family]))
    print()
    for kind, cases in sorted(kinds.items(), key=lambda item: -len(item[1])):
        distinct = {}
        for case in sorted(cases):
            distinct.setdefault(case[1], case)
        print("%6d  %s (%d distinct lines)" % (len(cases), kind, len(distinct)))
        for _, line, radians, desktop, page in list(distinct.values())[:options.examples]:
            print("          %-28s %s  desktop %r, page %r" % (line, "rad" if radians else "deg", desktop, page))


if __name__ == "__main__":
    main()
