#include "decimal/exact_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quadrivia
{

#if !defined(__EMSCRIPTEN__) // the web build's extended type comes with its software arithmetic
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be x87 extended");
#endif
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single precision");

namespace
{

// A finite magnitude as mantissa x 2^exponent, the mantissa odd (or 0), so that a float or a
// float widened to 80 bits has at most 24 bits of mantissa and stays on the fast path.
struct Binary {
    std::uint64_t mantissa = 0;
    long exponent = 0;
};

Binary Normalised(std::uint64_t mantissa, long exponent)
{
    if (mantissa == 0) {
        return { 0, 0 };
    }
    const int zeros = std::countr_zero(mantissa);
    return { mantissa >> zeros, exponent + zeros };
}

Binary Decompose(float magnitude)
{
    int exponent = 0;
    const float fraction = std::frexp(magnitude, &exponent); // 0.5 <= fraction < 1
    return Normalised(static_cast<std::uint64_t>(std::ldexp(fraction, 24)), static_cast<long>(exponent) - 24);
}

Binary Decompose(long double magnitude)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    return Normalised(static_cast<std::uint64_t>(std::ldexp(fraction, 64)), static_cast<long>(exponent) - 64);
}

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

// The exact decimal expansion of a magnitude: value = 0.digits x 10^point, where digits has no
// leading zero (or is "0" for zero).
struct Expansion {
    std::string digits;
    long point = 0;
};

Expansion Expand(Binary value)
{
    Expansion out;
    if (value.mantissa == 0) {
        out.digits = "0";
        out.point = 1;
        return out;
    }
    BigDecimal number(value.mantissa);
    long decimalsAfterPoint = 0;
    if (value.exponent >= 0) {
        number.MultiplyByPower(2, 1u << 29, 29, value.exponent);
    } else {
        // m / 2^k = m x 5^k / 10^k
        number.MultiplyByPower(5, 1220703125u, 13, -value.exponent);
        decimalsAfterPoint = -value.exponent;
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
char DigitAt(const Expansion& e, long i)
{
    if (i < 0 || i >= static_cast<long>(e.digits.size())) {
        return '0';
    }
    return e.digits[static_cast<std::size_t>(i)];
}

// The slow way, for any magnitude and any number of decimals: round the written-out digits.
std::string FixedFromExpansion(Binary value, int decimals)
{
    const Expansion e = Expand(value);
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

constexpr int kMaxFastDecimals = 19; // 10^19 is the last power of ten below 2^64

std::uint64_t PowerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// |value| with `decimals` decimals; the spin buttons' path, so integers only when they suffice.
std::string FixedMagnitude(Binary value, int decimals)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    if (decimals > kMaxFastDecimals) {
        return FixedFromExpansion(value, decimals);
    }
    const std::uint64_t unit = PowerOfTen(decimals);
    std::uint64_t integerPart = 0;
    std::uint64_t scaled = 0; // the rounded decimals as an integer below 10^decimals
    if (value.exponent >= 0) {
        // A whole number: fast while it fits 64 bits.
        if (value.exponent >= 64 || value.mantissa > (kMax >> value.exponent)) {
            return FixedFromExpansion(value, decimals);
        }
        integerPart = value.mantissa << value.exponent;
    } else {
        const long k = -value.exponent;
        const std::uint64_t numerator
            = k < 64 ? (value.mantissa & ((std::uint64_t { 1 } << k) - 1)) : value.mantissa;
        integerPart = k < 64 ? (value.mantissa >> k) : 0;
        if (numerator > kMax / unit) {
            return FixedFromExpansion(value, decimals);
        }
        // numerator / 2^k is the fraction; numerator x 10^decimals / 2^k its decimals.
        const std::uint64_t wide = numerator * unit;
        if (k < 64) {
            scaled = wide >> k;
            const std::uint64_t remainder = wide & ((std::uint64_t { 1 } << k) - 1);
            if (remainder >= (std::uint64_t { 1 } << (k - 1))) { // a tie goes away from zero
                ++scaled;
            }
        } else if (k == 64 && wide >= (std::uint64_t { 1 } << 63)) {
            scaled = 1; // wide / 2^64 is at least one half
        } // else wide / 2^k is below one half: nothing rounds up
        if (scaled == unit) {
            scaled = 0;
            ++integerPart;
        }
    }
    std::string text = std::to_string(integerPart);
    if (decimals > 0) {
        const std::string decimalsText = std::to_string(scaled);
        text += '.';
        text.append(static_cast<std::size_t>(decimals) - decimalsText.size(), '0');
        text += decimalsText;
    }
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

template <typename Real> std::string Fixed(Real value, int decimals)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    std::string text = FixedMagnitude(Decompose(std::fabs(value)), decimals < 0 ? 0 : decimals);
    if (std::signbit(value) && !AllZero(text)) {
        text.insert(text.begin(), '-');
    }
    return text;
}

} // namespace

std::string FixedDecimal(float value, int decimals)
{
    return Fixed(value, decimals);
}

std::string FixedDecimal(long double value, int decimals)
{
    return Fixed(value, decimals);
}

SignificantDecimal RoundToSignificant(long double magnitude, int count)
{
    const Expansion e = Expand(Decompose(magnitude));
    SignificantDecimal out;
    for (long i = 0; i < count; ++i) {
        out.digits += DigitAt(e, i);
    }
    out.exponent = e.point - 1;
    if (DigitAt(e, count) >= '5' && Increment(out.digits)) {
        out.digits.pop_back();
        ++out.exponent;
    }
    return out;
}

} // namespace quadrivia
