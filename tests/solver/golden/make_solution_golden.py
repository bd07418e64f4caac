#!/usr/bin/env python3
"""Writes solution_texts.golden: the main window's five texts for a fixed sample of spinner
positions, worked out a second way, independently of the C++ code.

Here every number is an exact fraction and each rounding is written out: to 64 mantissa bits
where the machine holds an intermediate result in 80-bit extended precision, to 24 bits where
a result is stored in single precision. Number texts round the exact value to four decimals,
a tie away from zero, with no "-" in front of a text that shows only zeros.

    python3 make_solution_golden.py > solution_texts.golden

Each line: language (0 Italian, 1 English, 2 French), the three positions, then the texts of
Label6, Panel1, Label7, Label4 and Label5, all separated by tabs, in UTF-8.
"""
import random
from fractions import Fraction
from math import isqrt

WORDS = {  # ForWord, AlwaysWord, NeverWord
    0: ("per", "sempre", "mai"),
    1: ("for", "always", "never"),
    2: ("pour", "toujour", "jamais"),
}


def round_bits(x, bits):
    """x rounded to the nearest binary number with `bits` significant bits, ties to even."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scale = Fraction(2) ** (bits - 1 - e)
    y = x * scale
    q, r = divmod(y.numerator, y.denominator)
    rest = Fraction(r, y.denominator)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and q % 2 == 1):
        q += 1
    return sign * Fraction(q) / scale


def extended(x):
    return round_bits(x, 64)


def single(x):
    return round_bits(x, 24)


def extended_sqrt(x):
    """Correctly rounded 64-bit square root of a positive fraction."""
    k = 200
    root = isqrt(x.numerator * x.denominator * 4**k)
    low = Fraction(root, x.denominator * 2**k)
    high = Fraction(root + 1, x.denominator * 2**k)
    a, b = extended(low), extended(high)
    assert a == b, "square root too close to a rounding boundary"
    return a


def coefficient(position):
    return single(extended(Fraction(position, 100)))


def number_text(value):
    units, rest = divmod(abs(value) * 10000, 1)
    units = int(units)
    if rest >= Fraction(1, 2):
        units += 1
    text = "%d.%04d" % divmod(units, 10000)
    if value < 0 and units != 0:
        text = "-" + text
    return text[:9]


def edit_text(position):
    return ("-" if position < 0 else "") + "%d.%02d" % divmod(abs(position), 100)


def solve(language, pa, pb, pc):
    for_word, always, never = WORDS[language]
    a, b, c = coefficient(pa), coefficient(pb), coefficient(pc)
    label6 = "  a = " + number_text(a) + "  "

    piece_a = (edit_text(pa) + " x² ")[:9]
    piece_b = (edit_text(pb) + " x ")[:9]
    piece_c = edit_text(pc)[:9]
    if b > 0:
        piece_b = (" +" + edit_text(pb) + " x ")[:9]
    if c > 0:
        piece_c = (" +" + edit_text(pc))[:9]
    if a == 0:
        piece_a = ""
    if b == 0:
        piece_b = ""
    if c == 0:
        piece_c = ""
    panel1 = "y = " + piece_a + piece_b + piece_c if (a != 0 or b != 0) else ""

    label7 = label4 = label5 = ""
    greater, less = "  ax² + bx + c > 0    ", "  ax² + bx + c < 0    "
    greater6, less6 = "  ax² + bx + c > 0      ", "  ax² + bx + c < 0      "
    if a != 0:
        d = single(extended(extended(b * b) - extended(extended(4 * a) * c)))
        label7 = "  D = " + number_text(d) + "  "
        if d > 0:
            root = extended_sqrt(d)
            r1 = single(extended(extended(root - b) / extended(2 * a)))
            r2 = single(extended(extended(-b - root) / extended(2 * a)))
            lo, hi = (r2, r1) if r1 > r2 else (r1, r2)
            lo, hi = number_text(lo), number_text(hi)
            if a > 0:
                label4 = greater + for_word + "    x < " + lo + " ;  x > " + hi + "  "
                label5 = less + for_word + "      " + lo + " <  x  < " + hi + "  "
            else:
                label4 = greater + for_word + "      " + lo + " <  x  < " + hi + "  "
                label5 = less + for_word + "     x < " + lo + "  ;  x > " + hi + "  "
        elif d == 0:
            x = number_text(single(extended(-b / extended(2 * a))))
            if a > 0:
                label4 = greater6 + for_word + " x <> " + x + "  "
                label5 = less6 + never + "  "
            else:
                label4 = greater6 + never + "  "
                label5 = less6 + for_word + " x <> " + x + "  "
        elif a > 0:
            label4, label5 = greater6 + always + "  ", less6 + never + "  "
        else:
            label4, label5 = greater6 + never + "  ", less6 + always + "  "
    elif b != 0:
        r = number_text(single(extended(-c / b)))
        first, second = ("x > ", "x < ") if b > 0 else ("x < ", "x > ")
        label4 = "  bx + c > 0       " + for_word + "     " + first + r + "  "
        label5 = "  bx + c < 0       " + for_word + "     " + second + r + "  "
    return [label6, panel1, label7, label4, label5]


def sample():
    """Every corner of the grid, then a seeded random sample that favours the awkward values."""
    corners = [-600, -1, 0, 1, 600]
    triples = [(a, b, c) for a in corners for b in corners for c in corners]
    awkward = [-600, -599, -300, -200, -101, -100, -99, -50, -32, -17, -2, -1, 0, 1, 2, 3, 17, 32,
               50, 99, 100, 101, 200, 300, 599, 600]
    rng = random.Random(20261215)
    while len(triples) < 3000:
        triples.append(tuple(rng.choice(awkward) if rng.random() < 0.35 else rng.randint(-600, 600)
                             for _ in range(3)))
    return triples


def main():
    for index, (pa, pb, pc) in enumerate(sample()):
        language = index % 3
        print("\t".join([str(language), str(pa), str(pb), str(pc)] + solve(language, pa, pb, pc)))


if __name__ == "__main__":
    main()
