#!/usr/bin/env python3
"""Checks the mathematics of `quadrivia-cli explain` on random triples, in every language.

  explain_maths.py CLI [TRIPLES]

a, b and c are multiples of 0.01 in [-6, 6] (now and then 0), drawn from a fixed seed, after a
few triples that random ones seldom meet (a double root, constants). For each triple and
language, what the worked solution writes is compared with what this script works
out by itself in exact rational arithmetic, sharing nothing with the program:
  - the trinomial, as a teacher writes it (no 1 before x, no zero terms, a minus sign "−");
  - the vertex, within what four decimals and single-precision coefficients allow;
  - both solution sets in the language's interval notation: "(…, …)" with ", " in Italian and
    English, "]… ; …[" in French, "∪" between two intervals, "ℝ \\ {x₀}", "ℝ" and "∅", with
    bounds that are the true roots within the same allowance.

Prints what is wrong and exits 1, or exits 0 silently.
"""
import decimal
import random
import re
import subprocess
import sys
from fractions import Fraction

NUM = r"(-?\d+\.\d{4})"
MINUS = "\u2212"
LANGUAGES = {
    # language: (open, separator, close, words before the vertex's numbers)
    "it": ("(", ", ", ")", "V = (−b / (2a), −Δ / (4a)) = "),
    "en": ("(", ", ", ")", "V = (−b / (2a), −Δ / (4a)) = "),
    "fr": ("]", " ; ", "[", "S = (−b / (2a) ; −Δ / (4a)) = "),
}
PROBLEMS = []

decimal.getcontext().prec = 40


def problem(where, text):
    PROBLEMS.append(f"{where}: {text}")


def plain(hundredths):
    """A coefficient as a person writes it: 1.50 -> 1.5, 2.00 -> 2, -0.05 -> -0.05."""
    sign = "-" if hundredths < 0 else ""
    whole, cents = divmod(abs(hundredths), 100)
    text = f"{whole}.{cents:02d}".rstrip("0").rstrip(".")
    return sign + text


def trinomial(pa, pb, pc):
    text = ""
    for p, power in ((pa, "x²"), (pb, "x"), (pc, "")):
        if p == 0:
            continue
        magnitude = plain(abs(p))
        if magnitude == "1" and power:
            magnitude = ""
        if not text:
            text = MINUS if p < 0 else ""
        else:
            text += f" {MINUS} " if p < 0 else " + "
        text += magnitude + power
    return text or "0"


def sqrt(value):
    return Fraction((decimal.Decimal(value.numerator) / decimal.Decimal(value.denominator)).sqrt())


def close(printed, exact, allowance):
    return abs(Fraction(printed) - exact) <= allowance


def paragraphs(text):
    """The document's paragraphs, each with its wrapped lines joined again; a heading's underline
    ends it as a blank line does."""
    found, lines = [], []
    for line in text.splitlines() + [""]:
        underline = line != "" and set(line) <= set("=-")
        if line.strip() and not underline:
            lines.append(line.strip())
        elif lines:
            found.append(" ".join(lines))
            lines = []
    return found


def expected_sets(pa, pb, pc):
    """The sets the two inequalities may have, and how far a printed bound may be from its root.

    Each choice is a pair (for > 0, for < 0) of a shape with its exact bounds. Shapes: "outside"
    (r1, r2), "between" (r1, r2), "except" (r0), "all", "none", "above" (r), "below" (r). There is
    one choice: an exactly zero discriminant gives the double root even where single precision
    leaves the window's D a hair above or below zero.
    """
    a, b, c = Fraction(pa, 100), Fraction(pb, 100), Fraction(pc, 100)
    if a != 0:
        D = b * b - 4 * a * c
        # What single precision can move: each coefficient by a relative 2^-24, beside the four
        # decimals of the text.
        eps_d = Fraction(1, 10**7) * (b * b + 4 * abs(a * c))
        spread = (sqrt(max(D + eps_d, Fraction(0))) - sqrt(max(D - eps_d, Fraction(0)))) / (2 * abs(a))
        s = sqrt(max(D, Fraction(0)))
        r1, r2 = sorted(((-b - s) / (2 * a), (-b + s) / (2 * a)))
        allowance = Fraction(1, 10**4) + spread + Fraction(1, 10**6) * (1 + abs(r1) + abs(r2))

        def by_sign(upward):
            return upward if a > 0 else upward[::-1]

        two_roots = by_sign((("outside", (r1, r2)), ("between", (r1, r2))))
        if D > 0:
            return [two_roots], allowance
        if D == 0:
            return [by_sign((("except", (r1,)), ("none", ())))], Fraction(1, 20000)
        return [by_sign((("all", ()), ("none", ())))], 0
    if b != 0:
        r = -c / b
        allowance = Fraction(1, 10**4) + Fraction(1, 10**6) * (1 + abs(r))
        sets = (("above", (r,)), ("below", (r,)))
        return [sets if b > 0 else sets[::-1]], allowance
    if c > 0:
        return [(("all", ()), ("none", ()))], 0
    if c < 0:
        return [(("none", ()), ("all", ()))], 0
    return [(("none", ()), ("none", ()))], 0


def notation_pattern(shape, lang):
    o, sep, cl, _ = LANGUAGES[lang]
    o, sep, cl = re.escape(o), re.escape(sep), re.escape(cl)
    minf, pinf = re.escape(MINUS + "∞"), re.escape("+∞")
    return {
        "outside": f"{o}{minf}{sep}{NUM}{cl} ∪ {o}{NUM}{sep}{pinf}{cl}",
        "between": f"{o}{NUM}{sep}{NUM}{cl}",
        "except": re.escape("ℝ \\ {") + NUM + re.escape("}"),
        "all": "ℝ",
        "above": f"{o}{NUM}{sep}{pinf}{cl}",
        "below": f"{o}{minf}{sep}{NUM}{cl}",
    }[shape]


def set_problems(paragraph, shape, bounds, allowance, lang):
    if shape == "none":
        return [] if paragraph.endswith(" ∅.") else [f"expected the empty set ∅: {paragraph}"]
    at = paragraph.rfind("x ∈ ")
    if at < 0 or not paragraph.endswith("."):
        return [f"no \"x ∈ …\" closing the sentence: {paragraph}"]
    notation = paragraph[at + len("x ∈ "):-1]
    match = re.fullmatch(notation_pattern(shape, lang), notation)
    if not match:
        return [f"expected the {shape} set in {lang} notation, found {notation!r}"]
    return [f"bound {printed} is not the root {float(exact):.6f}"
            for printed, exact in zip(match.groups(), bounds) if not close(printed, exact, allowance)]


def check(cli, pa, pb, pc, lang):
    args = [plain(p) for p in (pa, pb, pc)]
    where = f"explain {' '.join(args)} --lang {lang}"
    run = subprocess.run([cli, "explain", *args, "--lang", lang], capture_output=True, text=True)
    if run.returncode != 0:
        problem(where, f"status {run.returncode}: {run.stderr}")
        return
    blocks = paragraphs(run.stdout)
    t = trinomial(pa, pb, pc)

    found = []
    for relation in (" > 0 ", " < 0 "):
        found += [p for p in blocks if p.startswith(t + relation)][:1]
    if len(found) != 2:
        problem(where, f"no solution paragraphs that start with the trinomial {t!r}")
        return
    choices, allowance = expected_sets(pa, pb, pc)
    # The first choice's faults are the ones to tell, when no choice fits.
    failures = [[why for (shape, bounds), paragraph in zip(sets, found)
                 for why in set_problems(paragraph, shape, bounds, allowance, lang)] for sets in choices]
    if all(failures):
        for why in failures[0]:
            problem(where, why)

    # The vertex, where there is a parabola.
    prefix = LANGUAGES[lang][3]
    sep = re.escape(LANGUAGES[lang][1])
    vertex = [re.search(re.escape(prefix) + rf"\({NUM}{sep}{NUM}\)\.", p) for p in blocks]
    vertex = [m for m in vertex if m]
    if pa == 0:
        if vertex:
            problem(where, "a vertex without a parabola")
        return
    if len(vertex) != 1:
        problem(where, "no vertex")
        return
    a, b, c = Fraction(pa, 100), Fraction(pb, 100), Fraction(pc, 100)
    vx, vy = -b / (2 * a), c - b * b / (4 * a)
    # Four decimals, and single precision's relative 2^-24 on every coefficient.
    allow_x = Fraction(1, 10**4) + Fraction(3, 10**7) * abs(vx)
    allow_y = Fraction(1, 10**4) + Fraction(3, 10**7) * (abs(c) + 3 * b * b / (4 * abs(a)))
    x, y = vertex[0].groups()
    if not close(x, vx, allow_x) or not close(y, vy, allow_y):
        problem(where, f"vertex ({x}, {y}) is not ({float(vx):.6f}, {float(vy):.6f})")


def main():
    cli = sys.argv[1]
    triples = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(2117)

    def coefficient():
        return 0 if rng.randrange(8) == 0 else rng.randrange(-600, 601)

    # Random triples seldom meet an exactly zero discriminant or a zero a and b together: those
    # come first, perfect squares drawn from all of them in range (where single precision takes
    # the window to two roots or none more often than not).
    squares = [(A, B, B * B // (4 * A)) for A in range(-600, 601) if A for B in range(-600, 601)
               if (B * B) % (4 * A) == 0 and abs(B * B // (4 * A)) <= 600]
    rare = [(100, -200, 100), (-50, 0, 0), (25, 100, 100), (-600, -480, -96)] + rng.sample(squares, 12) + [
        (0, 0, 300), (0, 0, -300), (0, 0, 0)]
    drawn = [(coefficient(), coefficient(), coefficient()) for _ in range(triples)]
    for pa, pb, pc in rare + drawn:
        for lang in LANGUAGES:
            check(cli, pa, pb, pc, lang)
    if PROBLEMS:
        print("\n".join(PROBLEMS[:40]))
        print(f"({len(PROBLEMS)} problems)" if len(PROBLEMS) > 40 else "")
        sys.exit(1)


if __name__ == "__main__":
    main()
