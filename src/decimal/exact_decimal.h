#pragma once
// Binary floating-point values written in decimal exactly: every rounding is done on the exact
// decimal value of the binary number, so there is no double rounding and a decimal tie is
// recognised as one. Our own code rather than printf or streams, because the digits and the
// ties are ours to match and must not change with the C library or the user's locale.
//
// The solution texts (four decimals of a float, on every step of a spin button) and the
// calculator (ten decimals or fifteen significant digits of an 80-bit `Extended`) both come here.
// Values whose digits fit 64-bit integers, which is every value the spin buttons make and
// every float the evaluator returns, take a few integer operations; the rest (the integer part
// beyond 2^64, or a fraction with more bits than 64-bit arithmetic can scale) is written out
// with a small big-number routine.
#include "extended/extended.h"

#include <string>

namespace quadrivia
{

// value in fixed-point notation with `decimals` digits after the point (a negative count is
// taken as 0): no padding, at least one digit before the point, "." as the point. Rounded half
// away from zero. "-" only when the value is negative and some shown digit is not 0, so no text
// reads as negative zero. NaN and the infinities give "NAN", "INF" and "-INF".
//   FixedDecimal(2.5f, 0) == "3", FixedDecimal(-0.00004f, 4) == "0", FixedDecimal(1.0L / 3, 10)
//   == "0.3333333333"
std::string FixedDecimal(float value, int decimals);
std::string FixedDecimal(Extended value, int decimals);
#if defined(QUADRIVIA_SOFT_EXTENDED)                                                                         \
    && (QUADRIVIA_HOST_X87 || (defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113))
// A long double would otherwise take the float overload wherever the software type is used.
inline std::string FixedDecimal(long double value, int decimals)
{
    return FixedDecimal(Extended(value), decimals);
}
#endif

// A finite, positive magnitude rounded half away from zero to `count` (>= 1) significant
// digits: magnitude ~ digits[0].digits[1..] x 10^exponent. A carry that adds a digit moves the
// exponent instead: 9.9996 to 4 digits is {"1000", 1}.
struct SignificantDecimal {
    std::string digits;
    long exponent = 0;
};
SignificantDecimal RoundToSignificant(Extended magnitude, int count);

} // namespace quadrivia
