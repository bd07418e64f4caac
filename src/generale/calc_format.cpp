// The calculator's number texts: both forms come from the shared exact decimal routine, which
// rounds on the exact decimal value of the 80-bit number.
#include "generale/calc_format.h"

#include "decimal/exact_decimal.h"

#include <cmath>
#include <limits>

namespace quadrivia
{

namespace
{

#if !defined(__EMSCRIPTEN__) // the web build's extended type comes with its software arithmetic
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be x87 extended");
#endif

// |x| (not zero) as d.dddddddddddddd E+dddd, rounded to 15 significant digits.
std::string ScientificMagnitude(long double magnitude)
{
    const SignificantDecimal rounded = RoundToSignificant(magnitude, 15);
    std::string text;
    text += rounded.digits[0];
    text += '.';
    text += rounded.digits.substr(1);
    text += 'E';
    text += rounded.exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(rounded.exponent < 0 ? -rounded.exponent : rounded.exponent);
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), '0');
    }
    text += digits;
    return text;
}

} // namespace

std::string FormatCalcNumber(long double v)
{
    if (std::isnan(v)) {
        return "NAN";
    }
    if (std::isinf(v)) {
        return v < 0 ? "-INF" : "INF";
    }
    const bool negative = std::signbit(v);
    const long double magnitude = std::fabs(v);
    if (magnitude >= 1000000.0L) {
        return (negative ? "-" : " ") + ScientificMagnitude(magnitude);
    }
    // The whole-number test truncates: just above a whole number shows no decimals, just
    // below it shows ten. Without decimals the text is the whole part: what is left is far
    // below one half.
    const long double whole = std::trunc(magnitude);
    if (magnitude - whole < 0.000001L) {
        return FixedDecimal(negative ? -whole : whole, 0);
    }
    return FixedDecimal(v, 10);
}

} // namespace quadrivia
