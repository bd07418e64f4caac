#pragma once
// The calculator's own number-to-text conversion, shared by the result line and the memory
// display. Written by hand rather than through printf or streams: the exact digits, the
// rounding of decimal ties and the 23-character exponent form are ours to match, and they
// must not change with the C library or the user's locale.
#include "extended/extended.h"

#include <string>

namespace quadrivia
{

// The text of v as the calculator shows it (ASCII, so also valid Windows-1252):
//   - |v| >= 1000000: the exponent form rounded to 15 significant digits, always 23
//     characters: a blank or "-", one digit, ".", 14 digits, "E", the exponent's sign and
//     four digits: 1234567 -> " 1.23456700000000E+0006".
//   - otherwise fixed notation: no decimals when |v| is less than 0.000001 above its whole
//     part (the test truncates, it does not round), else exactly 10 decimals:
//     7 -> "7", -2.5 -> "-2.5000000000", 1/3 (as a float) -> "0.3333333433".
// Every rounding is done on the exact decimal value of v; an exact tie rounds away from zero
// (1/2048 -> "0.0004882813"). A text that would read "-0" is "0".
// Infinities and NaN cannot come out of the evaluator; they give "INF", "-INF" and "NAN".
std::string FormatCalcNumber(Extended v);

} // namespace quadrivia
