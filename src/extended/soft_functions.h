#pragma once
// exp, log, atan, sin and cos of the 80-bit extended format, computed in software with integer
// arithmetic only. They give the bits the x87 library functions give on the desktop (correctly
// rounded to nearest, at worst one unit in the last place away), also where `long double` is
// another format, as in the browser.
#include "extended/extended_bits.h"

namespace quadrivia
{

ExtendedBits ExpBits(ExtendedBits x);
ExtendedBits LogBits(ExtendedBits x);
ExtendedBits AtanBits(ExtendedBits x);
ExtendedBits SinBits(ExtendedBits x);
ExtendedBits CosBits(ExtendedBits x);

} // namespace quadrivia
