#!/usr/bin/env python3
"""Prints the constant tables of soft_functions.cpp (the part between its table markers).

Each constant is rounded to nearest at 128 bits, as the wide format of that file holds it:
value = (-1)^sign * (hi * 2^64 + lo) * 2^(exponent - 127), the top bit of hi set.
Run: python3 soft_functions_tables.py  (needs mpmath)."""
from mpmath import mp, mpf, ln, atan, pi, factorial

mp.prec = 17500  # the bits of 2/pi below reach 2^-16960


def rounded(v):
    """(sign, exponent, 128-bit significand) of v rounded to nearest."""
    v = mpf(v)
    if v == 0:
        return None
    sign = 1 if v < 0 else 0
    v = abs(v)
    e = int(mp.floor(mp.log(v, 2)))
    while v >= mpf(2) ** (e + 1):
        e += 1
    while v < mpf(2) ** e:
        e -= 1
    m = int(mp.nint(v * mpf(2) ** (127 - e)))
    if m == 1 << 128:
        m >>= 1
        e += 1
    assert (1 << 127) <= m < (1 << 128)
    return sign, e, m


def value(r):
    sign, e, m = r
    return (-1) ** sign * mpf(m) * mpf(2) ** (e - 127)


def text(r):
    if r is None:
        return "{0, 0, 0, 0}"
    sign, e, m = r
    return "{%d, %d, 0x%016xu, 0x%016xu}" % (sign, e, m >> 64, m & ((1 << 64) - 1))


def constant(name, v, comment):
    print("// " + comment)
    print("constexpr Wide %s = %s;" % (name, text(rounded(v))))


def table(name, values, comment):
    print("// " + comment)
    print("constexpr Wide %s[] = {" % name)
    for v in values:
        print("    %s," % text(rounded(v)))
    print("};")


# ln 2 / 64 in two parts, the high one cut to 100 bits: k x high is then exact for |k| < 2^27,
# so the reduced argument of exp is exact to far more than the 64 bits of the result.
step = ln(2) / 64
high = rounded(step)
high = (high[0], high[1], (high[2] >> 28) << 28)
print("// ln 2 / 64 to 100 bits")
print("constexpr Wide kLn2Over64 = %s;" % text(high))
constant("kLn2Over64Low", step - value(high), "what kLn2Over64 lacks of the exact value")
constant("kLn2", ln(2), "ln 2")
constant("kHalfPi", pi / 2, "pi / 2")
constant("kSixtyFourOverLn2", 64 / ln(2), "64 / ln 2, to choose the multiple of ln 2 / 64")
table("kExp2Sixtyfourths", [mpf(2) ** (mpf(j) / 64) for j in range(64)], "2^(j/64), j = 0..63")
table("kInverseFactorials", [1 / factorial(n) for n in range(36)], "1/n!, n = 0..35")
table("kInverses", [mpf(1) / n if n else 0 for n in range(26)], "1/n, n = 1..25 (index 0 unused)")
table("kAtanSixtyfourths", [atan(mpf(j) / 64) for j in range(65)], "atan(j/64), j = 0..64")

# log: m in [sqrt(2)/2, sqrt(2)) is multiplied by R/1024 close to 1/(1 + j/64); R is exact.
print("// log: R_j ~ 1024 / (1 + j/64) for j = %d..%d, and -ln(R_j / 1024)" % (-19, 27))
print("constexpr int kLogFirstIndex = -19;")
rs = [int(mp.nint(1024 / (1 + mpf(j) / 64))) for j in range(-19, 28)]
assert rs[19] == 1024
print("constexpr std::uint16_t kLogReciprocals[] = {" + ", ".join(str(r) for r in rs) + "};")
print("constexpr Wide kLogOfInverseReciprocals[] = {")
for r in rs:
    v = -ln(mpf(r) / 1024)
    print("    %s," % text(rounded(v)))
print("};")

# 2/pi as a binary fraction 0.b1 b2 b3 ...: word i holds bits 64i+1 .. 64i+64.
words = 266
bits = int(mp.floor((2 / pi) * mpf(2) ** (64 * words)))
print("// The bits of 2/pi after the point, 64 to a word, the first word first.")
print("constexpr std::uint64_t kTwoOverPiBits[] = {")
line = "   "
for i in range(words):
    w = (bits >> (64 * (words - 1 - i))) & ((1 << 64) - 1)
    item = " 0x%016xu," % w
    if len(line) + len(item) > 110:
        print(line)
        line = "   "
    line += item
print(line)
print("};")
