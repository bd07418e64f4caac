// The calculator's number texts, from the exact decimal value of the 80-bit number: the
// binary value m x 2^e is written out digit by digit with a small big-number routine, and
// every rounding is then done on those exact digits, so there is no double rounding and an
// exact tie is recognised as one.
#include "generale/calc_format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quadrivia
{

namespace
{

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be x87 extended");

// A non-negative whole number in base 10^9, lowest limb first.
class BigDecimal
{
public:
    explicit BigDecimal(std::uint64_t value)
    {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Multiplies by base^count, in steps whose product with a limb still fits 64 bits.
    void MultiplyByPower(std::uint32_t base, std::uint32_t stepPower, std::uint32_t stepCount, long count)
    {
        while (count >= static_cast<long>(stepCount)) {
            MultiplyBy(stepPower);
            count -= static_cast<long>(stepCount);
        }
        std::uint32_t rest = 1;
        for (; count > 0; --count) {
            rest *= base;
        }
        if (rest != 1) {
            MultiplyBy(rest);
        }
    }

    std::string Digits() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (std::size_t i = m_limbs.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(m_limbs[i]);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000u;
    std::vector<std::uint32_t> m_limbs;
};

// The exact decimal expansion of a finite, non-negative x: x = 0.digits x 10^point, where
// digits has no leading zero (or is "0" for zero).
struct ExactDecimal {
    std::string digits;
    long point = 0;
};

ExactDecimal Expand(long double x)
{
    ExactDecimal out;
    if (x == 0.0L) {
        out.digits = "0";
        out.point = 1;
        return out;
    }
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent); // x = fraction x 2^exponent, 0.5 <= fraction < 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const long binaryExponent = static_cast<long>(exponent) - 64;
    BigDecimal number(mantissa);
    long decimalsAfterPoint = 0;
    if (binaryExponent >= 0) {
        number.MultiplyByPower(2, 1u << 29, 29, binaryExponent);
    } else {
        // m / 2^k = m x 5^k / 10^k
        number.MultiplyByPower(5, 1220703125u, 13, -binaryExponent);
        decimalsAfterPoint = -binaryExponent;
    }
    out.digits = number.Digits();
    out.point = static_cast<long>(out.digits.size()) - decimalsAfterPoint;
    return out;
}

// Adds one to a string of decimal digits; true when it grew by a digit ("999" -> "1000").
bool Increment(std::string& digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// The digit of the expansion at index i (0 is the first digit of digits); zeros outside.
char DigitAt(const ExactDecimal& e, long i)
{
    if (i < 0 || i >= static_cast<long>(e.digits.size())) {
        return '0';
    }
    return e.digits[static_cast<std::size_t>(i)];
}

// |x| in fixed notation with the given number of decimals, rounded half away from zero.
std::string FixedMagnitude(long double magnitude, int decimals)
{
    const ExactDecimal e = Expand(magnitude);
    // The kept digits are those with index below point + decimals.
    const long keep = e.point + decimals;
    std::string scaled;
    for (long i = 0; i < keep; ++i) {
        scaled += DigitAt(e, i);
    }
    if (scaled.empty()) {
        scaled = "0";
    }
    if (keep >= 0 && DigitAt(e, keep) >= '5') {
        Increment(scaled);
    }
    // At least one digit before the point.
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1) {
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    }
    if (decimals > 0) {
        scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return scaled;
}

// |x| (not zero) as d.dddddddddddddd E+dddd, rounded to 15 significant digits.
std::string ScientificMagnitude(long double magnitude)
{
    constexpr long kSignificant = 15;
    const ExactDecimal e = Expand(magnitude);
    std::string mantissa;
    for (long i = 0; i < kSignificant; ++i) {
        mantissa += DigitAt(e, i);
    }
    long exponent = e.point - 1;
    if (DigitAt(e, kSignificant) >= '5' && Increment(mantissa)) {
        mantissa.pop_back();
        ++exponent;
    }
    std::string text;
    text += mantissa[0];
    text += '.';
    text += mantissa.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), '0');
    }
    text += digits;
    return text;
}

bool AllZero(const std::string& text)
{
    for (char c : text) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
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
    // below it shows ten.
    const long double whole = std::trunc(magnitude);
    const int decimals = (magnitude - whole < 0.000001L) ? 0 : 10;
    // Without decimals the text is the whole part: what is left is far below one half.
    std::string text = FixedMagnitude(decimals == 0 ? whole : magnitude, decimals);
    if (negative && !AllZero(text)) {
        text.insert(text.begin(), '-');
    }
    return text;
}

} // namespace quadrivia
