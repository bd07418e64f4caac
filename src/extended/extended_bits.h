#pragma once
// The 80-bit extended format as the x87 unit stores it in memory: a 64-bit significand with an
// explicit integer bit, then the sign and a 15-bit exponent biased by 16383. The software
// arithmetic and its functions exchange values in this form, so either can be checked bit for
// bit against the hardware's `long double` on x86.
#include <cstdint>

namespace quadrivia
{

struct ExtendedBits {
    std::uint64_t significand = 0;
    // Bit 15 the sign, bits 0-14 the biased exponent (0: zero or denormal, 0x7fff: infinity or NaN).
    std::uint16_t signExponent = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedExponentMask = 0x7fff;
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;

} // namespace quadrivia
