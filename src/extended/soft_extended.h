#pragma once
// The x87 80-bit extended type computed with integers, for platforms whose `long double` is
// something else (WebAssembly's is a 128-bit format with a double-precision maths library).
// Every operation gives the bits the x87 unit gives with its default control word (precision
// "extended", round to nearest even, every exception masked): correctly rounded + - * / and
// square root, gradual underflow, overflow to infinity, the unit's default NaN for invalid
// operations and its rules for passing NaN operands on. So a core built on it prints the
// desktop's digits on any platform.
#include "extended/extended_bits.h"

#include <bit>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <type_traits>

// Whether the compiler's own long double is the x87 type (g++ and clang on x86 say so).
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define QUADRIVIA_HOST_X87 1
#else
#define QUADRIVIA_HOST_X87 0
#endif

namespace quadrivia
{

class SoftExtended
{
public:
    constexpr SoftExtended() = default;

    // Every integer up to 64 bits fits the 64-bit significand, so these are exact, as the
    // unit's integer load is.
    template <std::integral T> constexpr SoftExtended(T value) // NOLINT: converts like long double
    {
        if constexpr (std::is_signed_v<T>) {
            const bool negative = value < 0;
            const std::uint64_t magnitude = negative ? std::uint64_t { 0 } - static_cast<std::uint64_t>(value)
                                                     : static_cast<std::uint64_t>(value);
            *this = FromParts(negative, magnitude, 0);
        } else {
            *this = FromParts(false, static_cast<std::uint64_t>(value), 0);
        }
    }
    // Widening is exact; a signalling NaN comes out quiet, as from the unit's load.
    SoftExtended(float value); // NOLINT: converts like long double
    SoftExtended(double value); // NOLINT: converts like long double

#if QUADRIVIA_HOST_X87
    // Where the compiler has the x87 type, values pass between the two bit for bit, so the
    // desktop's tests and tools, written with long double, run unchanged on a core built on the
    // software type. Only the way out is explicit: both ways implicit would make every mixed
    // expression ambiguous.
    SoftExtended(long double value) // NOLINT: converts like long double
    {
        std::memcpy(&m_bits.significand, &value, sizeof m_bits.significand);
        std::memcpy(&m_bits.signExponent, reinterpret_cast<const char*>(&value) + sizeof m_bits.significand,
            sizeof m_bits.signExponent);
    }
    explicit operator long double() const
    {
        long double value = 0;
        std::memcpy(&value, &m_bits.significand, sizeof m_bits.significand);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof m_bits.significand, &m_bits.signExponent,
            sizeof m_bits.signExponent);
        return value;
    }
#elif defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113
    // Where long double is the 128-bit format (WebAssembly), the tests' long double values are
    // rounded to the 80-bit format as the x87 unit rounds a wider value: their literals are
    // written with at most 64 significant bits, so they arrive exact.
    SoftExtended(long double value); // NOLINT: converts like long double
#endif

    static constexpr SoftExtended FromBits(ExtendedBits bits)
    {
        SoftExtended v;
        v.m_bits = bits;
        return v;
    }
    constexpr ExtendedBits Bits() const
    {
        return m_bits;
    }

    // ±significand x 2^exponent, which must be representable exactly (a normal or denormal
    // 80-bit value): the way constants are written, e.g. pi as FromParts(false,
    // 0xc90fdaa22168c235, -62), the hex literal 0xc.90fdaa22168c235p-2L.
    static constexpr SoftExtended FromParts(bool negative, std::uint64_t significand, int exponent)
    {
        SoftExtended v;
        v.m_bits.signExponent = negative ? kExtendedSignBit : 0;
        if (significand == 0) {
            return v;
        }
        const int zeros = std::countl_zero(significand);
        significand <<= zeros;
        exponent -= zeros;
        // Now value = significand x 2^(exponent), integer bit at 63: biased exponent below.
        int biased = exponent + 63 + kExtendedBias;
        if (biased <= 0) {
            // A denormal: the exact shift is the caller's promise.
            significand >>= (1 - biased);
            biased = 0;
        }
        v.m_bits.significand = significand;
        v.m_bits.signExponent = static_cast<std::uint16_t>(v.m_bits.signExponent | biased);
        return v;
    }

    static SoftExtended Infinity(bool negative = false);
    // The x87 default NaN ("real indefinite"): negative, quiet, no payload.
    static SoftExtended DefaultNaN();

    // Round to nearest even, overflow to infinity, denormals of the target; a NaN keeps its sign
    // and the top of its payload, made quiet.
    explicit operator float() const;
    explicit operator double() const;
    // Truncation toward zero; NaN and values out of range give INT64_MIN, the unit's "integer
    // indefinite" (callers check the range first).
    explicit operator std::int64_t() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    constexpr SoftExtended operator-() const
    {
        SoftExtended v = *this;
        v.m_bits.signExponent ^= kExtendedSignBit;
        return v;
    }
    SoftExtended& operator+=(SoftExtended o)
    {
        return *this = *this + o;
    }
    SoftExtended& operator-=(SoftExtended o)
    {
        return *this = *this - o;
    }
    SoftExtended& operator*=(SoftExtended o)
    {
        return *this = *this * o;
    }
    SoftExtended& operator/=(SoftExtended o)
    {
        return *this = *this / o;
    }

    // IEEE comparisons: a NaN is unordered (every one false but !=), +0 equals -0.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b)
    {
        return b < a;
    }
    friend bool operator>=(SoftExtended a, SoftExtended b)
    {
        return b <= a;
    }

private:
    ExtendedBits m_bits;
};

SoftExtended Sqrt(SoftExtended x);
// Toward zero, to a whole number.
SoftExtended Trunc(SoftExtended x);
constexpr SoftExtended Fabs(SoftExtended x)
{
    ExtendedBits bits = x.Bits();
    bits.signExponent &= kExtendedExponentMask;
    return SoftExtended::FromBits(bits);
}
// Anything with the top exponent that is not an infinity counts as NaN, and so do the encodings
// the unit refuses as operands (a clear integer bit above the denormal range).
bool IsNan(SoftExtended x);
bool IsInf(SoftExtended x);
constexpr bool SignBit(SoftExtended x)
{
    return (x.Bits().signExponent & kExtendedSignBit) != 0;
}

// To the nearest integer, ties to even, as the unit's rounding to an integer in the default
// mode (llrint): INT64_MIN for NaN and for values out of range.
std::int64_t RoundToInt64(SoftExtended x);

// Decimal text to the nearest 80-bit value (ties to even), with std::from_chars' contract as
// libstdc++ keeps it for long double, whose value comes from glibc's strtold: an optional '-',
// digits with an optional '.', then an optional exponent ('e' or 'E', optional sign, digits)
// that is read only when it has digits. No digits: invalid_argument, ptr == first. Beyond the
// range (to infinity) or below it (a result that is denormal or zero and inexact):
// result_out_of_range, ptr after the number, value untouched. Exponents of any length are read.
// "inf", "nan" and hexadecimal texts are not read (invalid_argument): the evaluator never
// hands them over.
std::from_chars_result FromChars(const char* first, const char* last, SoftExtended& value);

} // namespace quadrivia
