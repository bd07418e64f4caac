#pragma once
// The desktop's side of the 80-bit functions: glibc's long double exp, log, atan, sin and cos on
// the x87 unit, as plain functions, and a long double's 80-bit pattern. The software functions
// are checked against them (tests/extended/), timed against them and measured against them
// (bench/). x86-64 only: elsewhere long double is another format.
#include "extended/extended_bits.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace quadrivia::x87
{

static_assert(std::numeric_limits<long double>::digits == 64, "the x87 format is needed here");

inline ExtendedBits Bits(long double v)
{
    ExtendedBits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return b;
}

inline long double Value(ExtendedBits b)
{
    long double v = 0;
    std::memcpy(&v, &b.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &b.signExponent, 2);
    return v;
}

// Plain functions, so that a table can hold them (std::exp and the others are overload sets).
inline long double LibraryExp(long double x)
{
    return std::exp(x);
}
inline long double LibraryLog(long double x)
{
    return std::log(x);
}
inline long double LibraryAtan(long double x)
{
    return std::atan(x);
}
inline long double LibrarySin(long double x)
{
    return std::sin(x);
}
inline long double LibraryCos(long double x)
{
    return std::cos(x);
}

} // namespace quadrivia::x87
