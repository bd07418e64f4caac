// A digest of the software type's results over a fixed stream of operands, the same on every
// platform: where the compiler has the x87 type, the hardware's results give the same digest, and
// under WebAssembly (no such type) the digest alone shows that the software arithmetic there
// still gives the desktop's bits.
#include "extended/soft_extended.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace quadrivia
{
namespace
{

// The order of the words counts, since each is mixed in before the multiplication modulo 2^64. The
// multiplier is odd, so a step can be undone: two runs that differ in one word stay different
// however many equal words follow.
class Digest
{
public:
    void Add(std::uint64_t v)
    {
        m_value ^= v;
        m_value *= 1099511628211u;
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 1469598103934665603u;
};

ExtendedBits DigestBitsOf(SoftExtended v)
{
    return v.Bits();
}

#if QUADRIVIA_HOST_X87
ExtendedBits DigestBitsOf(long double v)
{
    // Ten bytes carry the value, eight of significand and then two of sign and exponent. The
    // padding behind them in a long double is unspecified and must stay out of the digest.
    ExtendedBits b;
    std::memcpy(&b.significand, &v, sizeof b.significand);
    std::memcpy(
        &b.signExponent, reinterpret_cast<const char*>(&v) + sizeof b.significand, sizeof b.signExponent);
    return b;
}
#endif

template <typename Real> Real FromBitsAs(ExtendedBits b)
{
    // The branch for the other type is discarded at compile time, so the byte copies below are
    // never instantiated for SoftExtended.
    if constexpr (std::is_same_v<Real, SoftExtended>) {
        return SoftExtended::FromBits(b);
    } else {
        Real v = 0;
        std::memcpy(&v, &b.significand, sizeof b.significand);
        std::memcpy(
            reinterpret_cast<char*>(&v) + sizeof b.significand, &b.signExponent, sizeof b.signExponent);
        return v;
    }
}

// Every random draw in its own statement: the order of evaluation inside one expression differs
// between compilers.
ExtendedBits NextOperand(std::mt19937_64& rng)
{
    std::uint64_t significand = rng();
    const std::uint64_t where = rng() % 4;
    // One draw in four takes any exponent field from 0 to 0x7ffe, so infinities and NaNs are never
    // operands. The others lie in 16303 to 16462, that is 2^-80 to 2^79, close enough together for
    // many sums to overlap and round.
    int field = where == 0 ? static_cast<int>(rng() % 0x7fff) : static_cast<int>(16383 - 80 + rng() % 160);
    // One operand in sixteen is moved to field 0, 1 or 2: the denormals and the smallest normal
    // numbers.
    if (rng() % 16 == 0) {
        field = static_cast<int>(rng() % 3);
    }
    // The shift has to come before the top bit is settled below; done afterwards, it would leave a
    // normal number without its leading 1.
    if (rng() % 8 == 0) {
        significand >>= rng() % 60;
    }
    // The format stores the leading 1 explicitly: bit 63 is set for a nonzero field and clear for
    // field 0, so each operand is a valid encoding.
    significand
        = field != 0 ? significand | (std::uint64_t { 1 } << 63) : significand & ~(std::uint64_t { 1 } << 63);
    const std::uint64_t sign = rng() % 2 != 0 ? 0x8000 : 0;
    return { significand, static_cast<std::uint16_t>(field | sign) };
}

// No draw depends on Real, so both types see the same operands and texts for one operation.
// Adding, removing or moving a draw or an Add changes the expected digests.
template <typename Real> std::uint64_t DigestOf(int operation)
{
    std::mt19937_64 rng(7);
    Digest digest;
    auto add = [&](Real v) {
        const ExtendedBits b = DigestBitsOf(v);
        digest.Add(b.significand);
        digest.Add(b.signExponent);
    };
    for (int i = 0; i < 100000; ++i) {
        const Real a = FromBitsAs<Real>(NextOperand(rng));
        const Real b = FromBitsAs<Real>(NextOperand(rng));
        switch (operation) {
        case 0:
            add(a + b);
            add(a - b);
            break;
        case 1:
            add(a * b);
            add(a / b);
            break;
        case 2: {
            const double d = static_cast<double>(a);
            const float f = static_cast<float>(a);
            // The conversions enter as bit patterns, which keeps 0 and -0 apart.
            std::uint64_t dBits = 0;
            std::uint32_t fBits = 0;
            std::memcpy(&dBits, &d, sizeof d);
            std::memcpy(&fBits, &f, sizeof f);
            digest.Add(dBits);
            digest.Add(fBits);
            add(Real(d));
            digest.Add(a < b ? 1 : 0);
            digest.Add(a == b ? 1 : 0);
            break;
        }
        default:
            // Only the first 10000 rounds read a text, such as "12.5e-300"; later rounds add
            // nothing. Exponents up to 4999 pass both ends of the format's range, so overflow and
            // underflow occur too.
            if (i < 10000) {
                const std::uint64_t whole = rng();
                const std::uint64_t fraction = rng() % 100000;
                const bool negative = rng() % 2 != 0;
                const std::uint64_t exponent = rng() % 5000;
                const std::string text = std::to_string(whole) + "." + std::to_string(fraction) + "e"
                    + (negative ? "-" : "") + std::to_string(exponent);
                // std::from_chars leaves its target alone when the result is out of range, so the
                // 7 reaches the digest in that case.
                Real v = 7;
                std::from_chars_result r {};
                if constexpr (std::is_same_v<Real, SoftExtended>) {
                    r = FromChars(text.data(), text.data() + text.size(), v);
                } else {
                    r = std::from_chars(text.data(), text.data() + text.size(), v);
                }
                add(v);
                digest.Add(static_cast<std::uint64_t>(r.ptr - text.data()));
                // The error is reduced to 0, 1 or 2 because the numeric values of std::errc belong
                // to the platform.
                digest.Add(r.ec == std::errc() ? 0 : r.ec == std::errc::result_out_of_range ? 1 : 2);
            }
            break;
        }
    }
    return digest.value();
}

struct DigestCase {
    const char* name;
    int operation;
    std::uint64_t expected;
};

class SoftExtendedDigest : public testing::TestWithParam<DigestCase>
{
};

TEST_P(SoftExtendedDigest, IsTheDesktopsOnEveryPlatform)
{
    const DigestCase& c = GetParam();
    // The streamed digest is worked out again only on a failure, in hex like the table below.
    EXPECT_EQ(DigestOf<SoftExtended>(c.operation), c.expected)
        << std::hex << DigestOf<SoftExtended>(c.operation);
#if QUADRIVIA_HOST_X87
    EXPECT_EQ(DigestOf<long double>(c.operation), c.expected)
        << std::hex << DigestOf<long double>(c.operation);
#endif
}

const DigestCase kDigests[] = {
    { "AddSubtract", 0, 0xdd903099479f2441 },
    { "MultiplyDivide", 1, 0xe2a274c332d435a3 },
    { "ConvertCompare", 2, 0x95159a324bd74845 },
    { "Decimal", 3, 0xa44ba518af84d2e1 },
};

INSTANTIATE_TEST_SUITE_P(Extended, SoftExtendedDigest, testing::ValuesIn(kDigests),
    [](const testing::TestParamInfo<DigestCase>& info) { return info.param.name; });

} // namespace
} // namespace quadrivia
