#!/usr/bin/env python3
"""Checks `quadrivia-cli explain --format json` against exact arithmetic done here.

  explain_json.py CLI [TRIPLES]

For triples drawn from a fixed seed over the whole range (now and then a zero coefficient), and
perfect squares, whose discriminant is exactly 0, among them:
  - the coefficients, the case and the exact discriminant B² − 4AC;
  - each root (p + k·√d) / q is in its one normal form and makes Ax² + Bx + C exactly 0, the
    roots ascend, and their texts are the roots to four decimals (within single precision's
    reach where the window's numbers are kept);
  - the vertex (−B / (2A), −D / (400A));
  - the sign table: its points are the roots, each interval's sign the trinomial's inside it;
  - each of the four sets holds at a point exactly when the trinomial's sign there satisfies
    its relation, at points beside and between the roots, far out, and on the roots themselves;
  - the window's texts are those of `solve --json` in the same language, and it "differs" only
    where its case is not the true one, which only an exactly zero discriminant allows.

Prints what is wrong and exits 1, or exits 0 silently.
"""
import decimal
import json
import math
import random
import subprocess
import sys
from fractions import Fraction

decimal.getcontext().prec = 60
PROBLEMS = []
LANGUAGES = ["it", "en", "fr", "es", "pt", "de"]
RELATIONS = {">": lambda s: s > 0, ">=": lambda s: s >= 0, "<": lambda s: s < 0, "<=": lambda s: s <= 0}


def plain(hundredths):
    sign = "-" if hundredths < 0 else ""
    whole, cents = divmod(abs(hundredths), 100)
    return sign + f"{whole}.{cents:02d}".rstrip("0").rstrip(".")


def value(n):
    """A close decimal of (p + k·√d) / q, for ordering numbers far apart and placing points."""
    root = decimal.Decimal(n["d"]).sqrt() if n["d"] else decimal.Decimal(0)
    return (decimal.Decimal(n["p"]) + decimal.Decimal(n["k"]) * root) / decimal.Decimal(n["q"])


def square_free(d):
    return all(d % (i * i) for i in range(2, math.isqrt(d) + 1))


def sign_at(A, B, C, x):
    v = A * x * x + B * x + C
    return (v > 0) - (v < 0)


def check(cli, A, B, C, lang):
    args = [plain(A), plain(B), plain(C)]
    where = f"explain {' '.join(args)} --lang {lang} --format json"

    def problem(text):
        PROBLEMS.append(f"{where}: {text}")

    run = subprocess.run([cli, "explain", *args, "--lang", lang, "--format", "json"], capture_output=True)
    if run.returncode != 0 or not run.stdout.endswith(b"}\n") or run.stdout.count(b"\n") != 1:
        problem(f"status {run.returncode}, not one JSON line: {run.stdout[:200]!r} {run.stderr!r}")
        return
    model = json.loads(run.stdout)
    if model["language"] != lang or model["hundredths"] != [A, B, C] or [model[k] for k in "abc"] != args:
        problem(f"coefficients or language: {model['language']} {model['hundredths']} {model['a']}")
    D = B * B - 4 * A * C
    kind = ("two-roots" if D > 0 else "double-root" if D == 0 else "no-real-roots") if A else (
        "first-degree" if B else "constant")
    if model["case"] != kind:
        problem(f"case {model['case']}, not {kind}")
        return
    differs = model["window"]["differs"]
    if differs != (model["window"]["case"] != kind) or (differs and D != 0):
        problem(f"the window differs: {differs}, its case {model['window']['case']}, D {D}")

    # The discriminant and the vertex.
    if A == 0:
        if model["discriminant"] is not None or model["vertex"] is not None:
            problem("a discriminant or a vertex without a second degree")
    else:
        disc = model["discriminant"]
        if disc["ten_thousandths"] != D or abs(Fraction(disc["text"]) * 10000 - D) > (0 if differs else 1):
            problem(f"discriminant {disc}, not {D}")
        vx, vy = model["vertex"]["x"], model["vertex"]["y"]
        if vx["k"] or vy["k"] or Fraction(vx["p"], vx["q"]) != Fraction(-B, 2 * A) \
                or Fraction(vy["p"], vy["q"]) != Fraction(-D, 400 * A):
            problem(f"vertex {vx} {vy}")

    # The roots: normal form, exactly roots, ascending, their texts.
    roots = model["roots"]
    if len(roots) != {"two-roots": 2, "double-root": 1, "first-degree": 1}.get(kind, 0):
        problem(f"{len(roots)} roots for {kind}")
        return
    for r in roots:
        p, k, d, q = r["p"], r["k"], r["d"], r["q"]
        if q <= 0 or math.gcd(math.gcd(p, k), q) != 1 or (k == 0) != (d == 0) or (d and (d < 2 or not square_free(d))):
            problem(f"root {r} not in normal form")
        # A((p + k√d)/q)² + B(p + k√d)/q + C = (X + Y√d) / q²
        X = A * (p * p + k * k * d) + B * p * q + C * q * q
        Y = 2 * A * p * k + B * k * q
        if X != 0 or (d and Y != 0):
            problem(f"root {r} does not make the trinomial 0")
        exact = value(r)
        allowance = Fraction(1, 20000)
        if kind == "two-roots":
            # The window's numbers: single precision moves each coefficient by a relative 2^-24.
            a, b, c = Fraction(A, 100), Fraction(B, 100), Fraction(C, 100)
            eps = Fraction(1, 10**7) * (b * b + 4 * abs(a * c))
            delta = Fraction(D, 10**4)
            spread = (decimal.Decimal(float(delta + eps)).sqrt()
                      - decimal.Decimal(float(max(delta - eps, Fraction(0)))).sqrt()) / decimal.Decimal(float(2 * abs(a)))
            allowance = Fraction(1, 10**4) + Fraction(spread)
        if abs(Fraction(r["text"]) - Fraction(exact)) > allowance + Fraction(1, 10**6) * (1 + abs(Fraction(exact))):
            problem(f"root text {r['text']} far from {exact:.8f}")
    if len(roots) == 2 and not value(roots[0]) < value(roots[1]):
        problem("roots not ascending")

    # Points to try: beside and between the roots, far out, exactly rational.
    points = [Fraction(-1000), Fraction(1000), Fraction(0)]
    for r in roots:
        v = Fraction(value(r))
        points += [v - Fraction(1, 10**6), v + Fraction(1, 10**6), v - 3, v + 3]
    if len(roots) == 2:
        points.append(Fraction(value(roots[0]) + value(roots[1])) / 2)

    # The sign table.
    table = model["sign_table"]
    expected = ["from", "at"] * len(roots) + ["from"]
    if [("at" if "at" in col else "from") for col in table] != expected:
        problem(f"sign table columns {table}")
        return
    for i, col in enumerate(table):
        if "at" in col:
            if col["at"] != roots[i // 2] or col["sign"] != "0":
                problem(f"table point {col}")
            continue
        lo = Fraction(value(col["from"])) if col["from"] else None
        hi = Fraction(value(col["to"])) if col["to"] else None
        inside = (lo + hi) / 2 if lo is not None and hi is not None else (
            hi - 1 if hi is not None else (lo + 1 if lo is not None else Fraction(0)))
        s = sign_at(A, B, C, inside)
        if col["sign"] != {1: "+", -1: "-", 0: "0"}[s]:
            problem(f"table column {col['from'] and col['from']['text']}..{col['to'] and col['to']['text']}: "
                    f"sign {col['sign']}, the trinomial's {s}")

    # The four sets.
    def end_holds(x, end, side):
        if end is None:
            return True
        if isinstance(x, dict):
            if x == end["at"]:
                return end["closed"]
            x = Fraction(value(x))
        n = end["at"]
        at = Fraction(n["p"], n["q"]) if n["k"] == 0 else Fraction(value(n))
        if x == at and n["k"] == 0:
            return end["closed"]
        return x > at if side == "from" else x < at

    for name, admits in RELATIONS.items():
        pieces = model["sets"][name]
        for x in points:
            inside = any(end_holds(x, piece["from"], "from") and end_holds(x, piece["to"], "to") for piece in pieces)
            if inside != admits(sign_at(A, B, C, x)):
                problem(f"set {name} at {float(x):.7f}: in it {inside}, sign {sign_at(A, B, C, x)}")
        for r in roots:
            inside = any(end_holds(r, piece["from"], "from") and end_holds(r, piece["to"], "to") for piece in pieces)
            if inside != admits(0):
                problem(f"set {name} at the root {r['text']}: in it {inside}")
        if A == B == C == 0 and pieces != ([{"from": None, "to": None}] if admits(0) else []):
            problem(f"set {name} of the zero trinomial: {pieces}")

    # The window's texts, as solve gives them.
    if lang in ("it", "en", "fr"):
        solve = subprocess.run([cli, "solve", *args, "--lang", lang, "--json"], capture_output=True)
        if json.loads(solve.stdout) != model["window"]["texts"]:
            problem(f"window texts {model['window']['texts']} are not solve's {solve.stdout!r}")


def main():
    cli = sys.argv[1]
    triples = int(sys.argv[2]) if len(sys.argv) > 2 else 150
    rng = random.Random(3030)
    zero = [(A, B, B * B // (4 * A)) for A in range(-600, 601) if A for B in range(-600, 601)
            if (B * B) % (4 * A) == 0 and abs(B * B // (4 * A)) <= 600]
    drawn = rng.sample(zero, max(triples // 3, 1)) + [(0, 0, 0), (0, 0, rng.randrange(1, 601)), (0, 0, -rng.randrange(1, 601))]

    def coefficient():
        return 0 if rng.randrange(8) == 0 else rng.randrange(-600, 601)

    drawn += [(coefficient(), coefficient(), rng.randrange(-600, 601)) for _ in range(triples)]
    for i, (A, B, C) in enumerate(drawn):
        check(cli, A, B, C, LANGUAGES[i % len(LANGUAGES)])
    if PROBLEMS:
        print("\n".join(PROBLEMS[:40]))
        print(f"({len(PROBLEMS)} problems)" if len(PROBLEMS) > 40 else "")
        sys.exit(1)


if __name__ == "__main__":
    main()
