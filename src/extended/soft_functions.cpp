// Stand-in until the software functions arrive: computes through the hardware's long double, so
// it works only on x86 (where the software type is a test build of the desktop). It lets the
// whole core run on the software type natively while its arithmetic is checked.
#include "extended/soft_functions.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace quadrivia
{

static_assert(std::numeric_limits<long double>::digits == 64, "the stand-in needs the x87 long double");

namespace
{

long double ToHardware(ExtendedBits x)
{
    long double v = 0;
    std::memcpy(&v, &x.significand, sizeof x.significand);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof x.significand, &x.signExponent, sizeof x.signExponent);
    return v;
}

ExtendedBits FromHardware(long double v)
{
    ExtendedBits x;
    std::memcpy(&x.significand, &v, sizeof x.significand);
    std::memcpy(
        &x.signExponent, reinterpret_cast<const char*>(&v) + sizeof x.significand, sizeof x.signExponent);
    return x;
}

} // namespace

ExtendedBits ExpBits(ExtendedBits x)
{
    return FromHardware(std::exp(ToHardware(x)));
}

ExtendedBits LogBits(ExtendedBits x)
{
    return FromHardware(std::log(ToHardware(x)));
}

ExtendedBits AtanBits(ExtendedBits x)
{
    return FromHardware(std::atan(ToHardware(x)));
}

ExtendedBits SinBits(ExtendedBits x)
{
    return FromHardware(std::sin(ToHardware(x)));
}

ExtendedBits CosBits(ExtendedBits x)
{
    return FromHardware(std::cos(ToHardware(x)));
}

} // namespace quadrivia
