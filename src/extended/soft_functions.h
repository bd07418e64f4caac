#pragma once
// exp, log, atan, sin and cos of the 80-bit extended format, computed in software with integer
// arithmetic only, correctly rounded to nearest (even), denormals included, also where `long
// double` is another format, as in the browser. The desktop's x87 library functions (glibc) are
// not correctly rounded: on 200,000 random arguments per range (bench/function_agreement, which
// also checks these against libquadmath's 113-bit functions rounded to 64 bits) their results
// are one unit in the last place away from these in
//   exp   12.2 % (uniform in -2800.1 .. 2500.1), 12.3 % (-50 .. 50), 2.1 % (|x| 2^-40 .. 8)
//   log   21.5 % to 21.7 % (0.5 .. 2, 1e-20 .. 1e20, every exponent)
//   atan  1.9 % (-4 .. 4), 1.0 % (|x| 2^-40 .. 2^41)
//   sin   2.5 % to 2.7 %, cos 2.3 % to 2.7 % (-4 .. 4, -10000 .. 10000, degrees as typed)
// and never further. The calculator shows a float, so a pupil meets the difference only where a
// test decides on that last bit or a result lies halfway between two floats: in 100,000 random
// calculator lines (bench/calculator_lines.py) 1,038 read differently, 1,037 of them an odd root
// written as a power of an inverse ("(-8)^3^-1" is -2 on the page, "out of range" on the desktop,
// whose 3^-1 = exp(-ln 3) is not 1/3 rounded), and "(284)^4", exactly halfway between two floats.
#include "extended/extended_bits.h"

namespace quadrivia
{

ExtendedBits ExpBits(ExtendedBits x);
ExtendedBits LogBits(ExtendedBits x);
ExtendedBits AtanBits(ExtendedBits x);
ExtendedBits SinBits(ExtendedBits x);
ExtendedBits CosBits(ExtendedBits x);

} // namespace quadrivia
