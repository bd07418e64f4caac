#pragma once
// The core's one extended-precision type. On the desktop it is the x87 `long double` itself, so
// the program keeps the hardware's speed; where there is no such type (WebAssembly), or when the
// build asks for it (QUADRIVIA_SOFT_EXTENDED) to check the core on it natively, it is the
// software 80-bit type, which gives the same bits. The core writes its arithmetic once, with
// these names.
#include "extended/extended_bits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(QUADRIVIA_SOFT_EXTENDED)
#include "extended/soft_extended.h"
#include "extended/soft_functions.h"
#endif

namespace quadrivia
{

// 10^4932 is the largest power of ten below the format's largest value.
inline constexpr int kExtendedMaxExponent10 = 4932;

// A finite magnitude as significand x 2^exponent, exactly.
struct ExtendedParts {
    std::uint64_t significand = 0;
    long exponent = 0;
};

#if defined(QUADRIVIA_SOFT_EXTENDED)

using Extended = SoftExtended;
inline constexpr int kExtendedDigits = 64;

// significand x 2^exponent, which must be a normal 80-bit value: the way the core writes its
// constants, e.g. ExtendedConstant(0xc90fdaa22168c235, -62) for the literal
// 0xc.90fdaa22168c235p-2L.
constexpr Extended ExtendedConstant(std::uint64_t significand, int exponent)
{
    return SoftExtended::FromParts(false, significand, exponent);
}

inline Extended Exp(Extended x)
{
    return Extended::FromBits(ExpBits(x.Bits()));
}
inline Extended Log(Extended x)
{
    return Extended::FromBits(LogBits(x.Bits()));
}
inline Extended Atan(Extended x)
{
    return Extended::FromBits(AtanBits(x.Bits()));
}
inline Extended Sin(Extended x)
{
    return Extended::FromBits(SinBits(x.Bits()));
}
inline Extended Cos(Extended x)
{
    return Extended::FromBits(CosBits(x.Bits()));
}

inline ExtendedParts Decompose(Extended magnitude)
{
    const ExtendedBits bits = magnitude.Bits();
    if (bits.significand == 0) {
        return {};
    }
    const int field = bits.signExponent & kExtendedExponentMask;
    return { bits.significand, static_cast<long>((field == 0 ? 1 : field) - kExtendedBias - 63) };
}

#else

static_assert(
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
    "long double is not the x87 80-bit type here: build with QUADRIVIA_SOFT_EXTENDED");

using Extended = long double;
inline constexpr int kExtendedDigits = std::numeric_limits<long double>::digits;

constexpr Extended ExtendedConstant(std::uint64_t significand, int exponent)
{
    // Exact: the significand fits 64 bits and halving or doubling a normal value loses nothing.
    long double v = static_cast<long double>(significand);
    for (; exponent > 0; --exponent) {
        v *= 2;
    }
    for (; exponent < 0; ++exponent) {
        v /= 2;
    }
    return v;
}

inline Extended Sqrt(Extended x)
{
    return std::sqrt(x);
}
inline Extended Exp(Extended x)
{
    return std::exp(x);
}
inline Extended Log(Extended x)
{
    return std::log(x);
}
inline Extended Atan(Extended x)
{
    return std::atan(x);
}
inline Extended Sin(Extended x)
{
    return std::sin(x);
}
inline Extended Cos(Extended x)
{
    return std::cos(x);
}
inline Extended Fabs(Extended x)
{
    return std::fabs(x);
}
inline Extended Trunc(Extended x)
{
    return std::trunc(x);
}
inline bool IsNan(Extended x)
{
    return std::isnan(x);
}
inline bool IsInf(Extended x)
{
    return std::isinf(x);
}
inline bool SignBit(Extended x)
{
    return std::signbit(x);
}
// To the nearest integer, ties to even (the program never changes the rounding mode).
inline std::int64_t RoundToInt64(Extended x)
{
    return std::llrint(x);
}
inline std::from_chars_result FromChars(const char* first, const char* last, Extended& value)
{
    return std::from_chars(first, last, value);
}

inline ExtendedParts Decompose(Extended magnitude)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent); // 0.5 <= fraction < 1
    return { static_cast<std::uint64_t>(std::ldexp(fraction, 64)), static_cast<long>(exponent) - 64 };
}

#endif

inline float ToFloat(Extended x)
{
    return static_cast<float>(x);
}

} // namespace quadrivia
