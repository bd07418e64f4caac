#pragma once
// The transcendental functions on the 80-bit format, value in and value out as the x87 unit
// stores them, for the software extended type.
#include "extended/extended_bits.h"

namespace quadrivia
{

ExtendedBits ExpBits(ExtendedBits x);
ExtendedBits LogBits(ExtendedBits x);
ExtendedBits AtanBits(ExtendedBits x);
ExtendedBits SinBits(ExtendedBits x);
ExtendedBits CosBits(ExtendedBits x);

} // namespace quadrivia
