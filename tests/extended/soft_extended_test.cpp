// The software 80-bit type against the x87 unit itself: every operation on millions of operands,
// bit for bit. The operands mix random bit patterns with the places where rounding goes wrong
// first: denormals and the edge of the normal range, overflow, short significands whose sums,
// products and quotients land exactly on or next to a tie, and cancellation of nearby values.
//
// QUADRIVIA_EXTENDED_SCALE (a percentage, default 100) scales every count: the sanitizer build
// runs the same cases more slowly.
#include "extended/soft_extended.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The reference is the compiler's own x87 long double; elsewhere (WebAssembly) the digests of
// soft_extended_digest_test.cpp stand in for it.
#if QUADRIVIA_HOST_X87

namespace quadrivia
{
namespace
{

// Draws 80-bit patterns from a seeded generator, runs each through SoftExtended and through long
// double, and compares the two results as raw encodings. Hardware and BitsOf carry a pattern into
// and out of long double by copying bytes, so no conversion touches it on the way. Operands
// supplies the patterns, and Count sets how many a test takes. The arithmetic tests walk tables
// pairing a software function with its hardware counterpart, while comparison, conversion and
// construction have tests of their own. Decimal parsing works on text instead: ExactDecimal writes
// exact ties, and ParseSoft and ParseHardware read the same string for Same to compare.
long double Hardware(ExtendedBits b)
{
    // The two copies write the ten bytes that carry the value: the significand at offset 0, the
    // sign and exponent right behind it. Copying instead of computing keeps signalling NaNs and
    // refused encodings as drawn.
    long double v = 0;
    std::memcpy(&v, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<char*>(&v) + sizeof b.significand, &b.signExponent, sizeof b.signExponent);
    return v;
}

// The inverse of Hardware. It reads the ten value bytes alone, so the padding behind them in a
// long double can't cause a false mismatch.
ExtendedBits BitsOf(long double v)
{
    ExtendedBits b;
    std::memcpy(&b.significand, &v, sizeof b.significand);
    std::memcpy(
        &b.signExponent, reinterpret_cast<const char*>(&v) + sizeof b.significand, sizeof b.signExponent);
    return b;
}

std::string Hex(ExtendedBits b)
{
    std::ostringstream out;
    out << std::hex << b.signExponent << ':' << b.significand;
    return out.str();
}

// Multiplies before dividing, so a small percentage doesn't vanish: 2000000 at 25 gives 500000.
// The outer limit keeps at least one round, as with a base of 50 at 1 percent, where the division
// gives 0.
long Count(long base)
{
    // Read once, on the first call. Text that doesn't start with a number gives 0 from strtol,
    // which the lower limit turns into 1 percent.
    static const long percent = [] {
        const char* text = std::getenv("QUADRIVIA_EXTENDED_SCALE");
        return text != nullptr ? std::max(1L, std::strtol(text, nullptr, 10)) : 100L;
    }();
    return std::max(1L, base * percent / 100);
}

// The integer bit, which this format stores explicitly: set in normal numbers, clear in zeros and
// ordinary denormals.
constexpr std::uint64_t kTop = std::uint64_t { 1 } << 63;

// The tests pass fixed seeds, so a failure comes back on the next run, and a smaller scale runs a
// prefix of the same sequence. Adding or removing a draw anywhere shifts the operands that follow
// it.
class Operands
{
public:
    explicit Operands(std::uint64_t seed)
        : m_rng(seed)
    {
    }

    std::uint64_t Next() { return m_rng(); }
    // A value from 0 to n - 1; n must not be 0. The slight bias of the remainder doesn't matter
    // for the small bounds used here.
    std::uint64_t Below(std::uint64_t n) { return m_rng() % n; }

    // The kind splits a draw by percent: 30 anywhere, 15 at the edges, 20 short, 10 patterned, 10
    // special, 10 ordinary and 5 raw. Infinities and NaNs come from the special and raw kinds,
    // which return early; the others keep the field at 0x7ffe or less and pass through the integer
    // bit adjustment at the end.
    ExtendedBits Any()
    {
        const std::uint64_t sign = Below(2) != 0 ? 0x8000 : 0;
        const std::uint64_t kind = Below(100);
        std::uint64_t field = 0;
        std::uint64_t significand = Next();
        if (kind < 30) {
            field = Below(0x7fff); // anywhere, denormals rarely
        } else if (kind < 45) {
            // Fields 0 to 69 or 0x7ffe - 69 to 0x7ffe. Seventy is a little more than the 64 bits
            // of a significand, so results that are shifted partly or wholly out of the denormal
            // range turn up too.
            field = Below(2) != 0 ? Below(70) : 0x7ffe - Below(70); // the edges of the range
        } else if (kind < 65) {
            // A short significand: sums, products and quotients of these are often exact or ties.
            const int keep = 1 + static_cast<int>(Below(24));
            // Keeps the top 1 to 24 bits and clears the rest: keep = 3 shifts by 61 both ways. The
            // integer bit is set first so that it counts as one of them. The shift stays between
            // 40 and 63; a shift by 64 would be undefined.
            significand = (significand | kTop) >> (64 - keep) << (64 - keep);
            // 16383 is the exponent bias, the field of 1.0, so these exponents run from -100 to 99
            // and products and quotients stay well inside the range.
            field = 16383 - 100 + Below(200);
        } else if (kind < 75) {
            // A power of two, all ones, the neighbour of each, one and a half, and a power of two
            // with noise in its last 8 bits. All ones is where rounding up carries through the
            // whole significand into the exponent.
            const std::uint64_t patterns[] = { kTop, ~std::uint64_t { 0 }, kTop | 1, ~std::uint64_t { 0 } - 1,
                kTop | (kTop >> 1), kTop | (Next() & 0xff) };
            significand = patterns[Below(std::size(patterns))];
            // A third of these get field 0, 1 or 2, around the border between denormal and normal.
            // With field 0 the integer bit is cleared below, so the bare power of two turns into a
            // zero.
            field = Below(3) == 0 ? Below(3) : 16383 - 70 + Below(140);
        } else if (kind < 85) {
            // The table is rebuilt on each call, so its two Next() draws happen whichever row is
            // picked. Shifting a draw right by 2 clears bits 63 and 62: bit 62 clear makes the NaN
            // signalling, and the forced low bit keeps its payload from being zero, which would
            // make it an infinity.
            const ExtendedBits special[] = {
                { 0, 0 }, // zero
                { kTop, 0x7fff }, // infinity
                { kTop | (kTop >> 1), 0x7fff }, // the quiet NaN
                { kTop | (Next() >> 2) | 1, 0x7fff }, // a signalling NaN
                { kTop | (kTop >> 1) | (Next() >> 2), 0x7fff }, // a quiet NaN with a payload
                { ~std::uint64_t { 0 }, 0x7ffe }, // the largest finite
                { 1, 0 }, // the smallest denormal
                { kTop, 1 }, // the smallest normal
                { kTop - 1, 0 }, // the largest denormal
                { kTop, 16383 }, // one
            };
            const ExtendedBits s = special[Below(std::size(special))];
            // Or-ing in the sign gives each row its negative twin, minus zero and minus infinity
            // among them.
            return { s.significand, static_cast<std::uint16_t>(s.signExponent | sign) };
        } else if (kind < 95) {
            field = 16383 - 64 + Below(128); // ordinary magnitudes, whole numbers among them
        } else {
            // Any 80 bits at all, the encodings the unit refuses among them.
            return { Next(), static_cast<std::uint16_t>(Next()) };
        }
        // The integer bit has to agree with the field: set under field 0 it makes a
        // pseudo-denormal, and clear under a larger field it makes an encoding the unit refuses.
        // Those are left to the raw kind above.
        if (field == 0) {
            significand &= ~kTop;
        } else {
            significand |= kTop;
        }
        return { significand, static_cast<std::uint16_t>(sign | field) };
    }

    // A second operand, half the time close to the first: the same or a nearby exponent, the same
    // significand give or take a little, for cancellation and carries.
    ExtendedBits Near(ExtendedBits a)
    {
        // An infinity or NaN has no neighbours worth trying, so its partner is drawn
        // independently.
        if (Below(2) == 0 || (a.signExponent & 0x7fff) == 0x7fff) {
            return Any();
        }
        const int field = a.signExponent & 0x7fff;
        // Exponents up to 70 apart reach past the 64-bit significand, where the smaller operand of
        // a sum can affect the result through rounding at most. Half the time the gap shrinks to
        // -2 to 2, where subtraction cancels leading bits.
        int delta = static_cast<int>(Below(140)) - 70;
        if (Below(2) == 0) {
            delta = static_cast<int>(Below(5)) - 2;
        }
        // Keeps the partner finite: 0x7ffe is the largest field below infinity.
        const int newField = std::clamp(field + delta, 0, 0x7ffe);
        std::uint64_t significand = a.significand;
        switch (Below(4)) {
        case 0:
            significand = Next();
            break;
        case 1:
            // The arithmetic is unsigned and wraps, so Below(5) giving 0 subtracts 2. All ones
            // plus 1 wraps to 0, and the integer bit is put back below.
            significand += Below(5) - 2;
            break;
        case 2:
            significand ^= std::uint64_t { 1 } << Below(64);
            break;
        default:
            break;
        }
        // The changes above may have flipped or carried away the integer bit, so it is set again
        // to suit the new field, as in Any.
        significand = newField == 0 ? significand & ~kTop : significand | kTop;
        const std::uint16_t sign = Below(2) != 0 ? 0x8000 : 0;
        return { significand, static_cast<std::uint16_t>(sign | newField) };
    }

private:
    std::mt19937_64 m_rng;
};

// One operation in both forms. The lambdas in the table capture nothing, which is what lets them
// convert to these plain function pointers.
struct BinaryCase {
    const char* name;
    SoftExtended (*soft)(SoftExtended, SoftExtended);
    long double (*hardware)(long double, long double);
};

const BinaryCase kBinaryCases[] = {
    { "Add", [](SoftExtended a, SoftExtended b) { return a + b; },
        [](long double a, long double b) { return a + b; } },
    { "Subtract", [](SoftExtended a, SoftExtended b) { return a - b; },
        [](long double a, long double b) { return a - b; } },
    { "Multiply", [](SoftExtended a, SoftExtended b) { return a * b; },
        [](long double a, long double b) { return a * b; } },
    { "Divide", [](SoftExtended a, SoftExtended b) { return a / b; },
        [](long double a, long double b) { return a / b; } },
};

class BinaryOperation : public testing::TestWithParam<BinaryCase>
{
};

// Bits are compared because == would take +0 for -0 and would reject two equal NaNs. The seed is
// the same for each operation, so all four see the same pairs.
TEST_P(BinaryOperation, MatchesTheHardwareBitForBit)
{
    const BinaryCase& c = GetParam();
    Operands operands(0x5eed0001);
    int failures = 0;
    const long n = Count(2000000);
    // Ten failures end the loop, so one systematic rounding error doesn't print a line for
    // millions of operands.
    for (long i = 0; i < n && failures < 10; ++i) {
        const ExtendedBits a = operands.Any();
        const ExtendedBits b = operands.Near(a);
        const ExtendedBits expected = BitsOf(c.hardware(Hardware(a), Hardware(b)));
        const ExtendedBits got = c.soft(SoftExtended::FromBits(a), SoftExtended::FromBits(b)).Bits();
        if (got != expected) {
            ++failures;
            ADD_FAILURE() << c.name << ' ' << Hex(a) << ' ' << Hex(b) << ": " << Hex(got) << " instead of "
                          << Hex(expected);
        }
    }
}

// The generator turns the table's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Extended, BinaryOperation, testing::ValuesIn(kBinaryCases),
    [](const testing::TestParamInfo<BinaryCase>& info) { return info.param.name; });

struct UnaryCase {
    const char* name;
    SoftExtended (*soft)(SoftExtended);
    long double (*hardware)(long double);
};

const UnaryCase kUnaryCases[] = {
    { "Sqrt", [](SoftExtended x) { return Sqrt(x); }, [](long double x) { return std::sqrt(x); } },
    { "Trunc", [](SoftExtended x) { return Trunc(x); }, [](long double x) { return std::trunc(x); } },
    { "Negate", [](SoftExtended x) { return -x; }, [](long double x) { return -x; } },
    { "Fabs", [](SoftExtended x) { return Fabs(x); }, [](long double x) { return std::fabs(x); } },
};

class UnaryOperation : public testing::TestWithParam<UnaryCase>
{
};

TEST_P(UnaryOperation, MatchesTheHardwareBitForBit)
{
    const UnaryCase& c = GetParam();
    Operands operands(0x5eed0002);
    int failures = 0;
    const long n = Count(2000000);
    for (long i = 0; i < n && failures < 10; ++i) {
        const ExtendedBits a = operands.Any();
        // The library's trunc is not the unit's: it passes refused encodings through as they are.
        const bool refused = (a.signExponent & 0x7fff) != 0 && (a.significand & kTop) == 0;
        // Sqrt keeps the refused encodings, since there the unit itself decides the result. The
        // others skip them, but only after the draw, so the sequence of operands is the same for
        // each row.
        if (refused && std::string(c.name) != "Sqrt") {
            continue;
        }
        const ExtendedBits expected = BitsOf(c.hardware(Hardware(a)));
        const ExtendedBits got = c.soft(SoftExtended::FromBits(a)).Bits();
        if (got != expected) {
            ++failures;
            ADD_FAILURE() << c.name << ' ' << Hex(a) << ": " << Hex(got) << " instead of " << Hex(expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Extended, UnaryOperation, testing::ValuesIn(kUnaryCases),
    [](const testing::TestParamInfo<UnaryCase>& info) { return info.param.name; });

TEST(SoftExtendedComparison, OrdersLikeTheHardware)
{
    Operands operands(0x5eed0003);
    int failures = 0;
    const long n = Count(2000000);
    for (long i = 0; i < n && failures < 10; ++i) {
        const ExtendedBits a = operands.Any();
        // Equal operands too, in their other encoding of zero.
        const ExtendedBits b = operands.Below(8) == 0 ? ExtendedBits { a.significand,
            static_cast<std::uint16_t>(a.signExponent ^ (a.significand == 0 ? 0x8000 : 0)) }
                                                      : operands.Near(a);
        // Both sides of each comparison start from the same two patterns. When b repeats a, a NaN
        // meets itself and must still compare unequal; when a is a zero, b is the zero of the
        // other sign and must compare equal.
        const long double x = Hardware(a);
        const long double y = Hardware(b);
        const SoftExtended sx = SoftExtended::FromBits(a);
        const SoftExtended sy = SoftExtended::FromBits(b);
        // The position in this list is the number in the failure message: 0 is ==, 1 is !=, up to
        // 5 for >=. With a NaN on either side, only != holds.
        const bool expected[] = { x == y, x != y, x<y, x <= y, x> y, x >= y };
        const bool got[] = { sx == sy, sx != sy, sx<sy, sx <= sy, sx> sy, sx >= sy };
        for (std::size_t k = 0; k < std::size(got); ++k) {
            if (got[k] != expected[k]) {
                ++failures;
                ADD_FAILURE() << "comparison " << k << ' ' << Hex(a) << ' ' << Hex(b);
            }
        }
        // Counted apart from the six comparisons, so one pair can add several failures and take
        // the total past ten before the loop checks it.
        if (IsNan(sx) != std::isnan(x) || IsInf(sx) != std::isinf(x) || SignBit(sx) != std::signbit(x)) {
            ++failures;
            ADD_FAILURE() << "classification of " << Hex(a);
        }
    }
}

// Copies sizeof(Float) bytes out of bits, so Bits must be as wide as Float; the float caller
// narrows to 32 bits first.
template <typename Float, typename Bits> Float FloatFromBits(Bits bits)
{
    Float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Picks the unsigned type as wide as the float, so that zero signs and NaN payloads count when
// results are compared.
template <typename Float> auto BitsOfFloat(Float f)
{
    std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t> bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

TEST(SoftExtendedConversion, WidensFloatsDoublesAndIntegersExactly)
{
    Operands operands(0x5eed0004);
    int failures = 0;
    const long n = Count(2000000);
    for (long i = 0; i < n && failures < 10; ++i) {
        auto r = operands.Next();
        if (operands.Below(4) == 0) {
            // The mask clears the 11 exponent bits and keeps the sign and the 52 fraction bits.
            // The float mask below does the same for 8 exponent bits and 23 fraction bits.
            r &= 0x800fffffffffffffu; // double denormals
        }
        const auto d = FloatFromBits<double>(r);
        const auto f
            = FloatFromBits<float>(static_cast<std::uint32_t>(operands.Below(4) == 0 ? r & 0x807fffffu : r));
        // Integers of every length.
        const auto k = static_cast<std::int64_t>(r >> operands.Below(64)) * (operands.Below(2) != 0 ? -1 : 1);
        // One draw r feeds all three checks. For the integer, a shift by s leaves 64 - s bits:
        // with s = 0 the top bit may already make it negative, and with s = 63 only 0 or 1
        // remains.
        const std::pair<ExtendedBits, ExtendedBits> checks[] = {
            { SoftExtended(d).Bits(), BitsOf(static_cast<long double>(d)) },
            { SoftExtended(f).Bits(), BitsOf(static_cast<long double>(f)) },
            { SoftExtended(k).Bits(), BitsOf(static_cast<long double>(k)) },
        };
        for (const auto& [got, expected] : checks) {
            if (got != expected) {
                ++failures;
                ADD_FAILURE() << "widening " << std::hex << r << ": " << Hex(got) << " instead of "
                              << Hex(expected);
            }
        }
    }
    // The two ends random draws would hardly hit: the minimum, whose magnitude 2^63 doesn't fit
    // the signed type, and the unsigned maximum, which needs all 64 significand bits.
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::int64_t>::min()).Bits(),
        BitsOf(static_cast<long double>(std::numeric_limits<std::int64_t>::min())));
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::uint64_t>::max()).Bits(),
        BitsOf(static_cast<long double>(std::numeric_limits<std::uint64_t>::max())));
}

TEST(SoftExtendedConversion, NarrowsAndRoundsToIntegersLikeTheHardware)
{
    Operands operands(0x5eed0005);
    int failures = 0;
    const long n = Count(2000000);
    for (long i = 0; i < n && failures < 10; ++i) {
        ExtendedBits a = operands.Any();
        if (operands.Below(3) == 0) {
            // Where float and double values lie, their denormals and overflow included.
            const int field = static_cast<int>(operands.Below(2) != 0 ? 16383 - 1100 + operands.Below(2200)
                                                                      : 16383 - 160 + operands.Below(320));
            // Replaces the exponent and keeps the sign, so even a NaN becomes finite here.
            // Exponents of -1100 to 1099 pass both ends of double, whose range is 2^-1074 to just
            // under 2^1024; -160 to 159 do the same for float, from 2^-149 to just under 2^128.
            a = { a.significand | kTop, static_cast<std::uint16_t>((a.signExponent & 0x8000) | field) };
        }
        const long double x = Hardware(a);
        const SoftExtended s = SoftExtended::FromBits(a);
        // Float is reached straight from the 80-bit value on both sides. Going through double
        // would round twice and could differ in the last bit.
        if (BitsOfFloat(static_cast<double>(s)) != BitsOfFloat(static_cast<double>(x))
            || BitsOfFloat(static_cast<float>(s)) != BitsOfFloat(static_cast<float>(x))) {
            ++failures;
            ADD_FAILURE() << "narrowing " << Hex(a);
        }
        // llrint follows the current rounding mode, by default nearest with ties to even, so 2.5
        // gives 2. Unlike truncation below, values out of range and NaNs are compared as well.
        if (RoundToInt64(s) != std::llrint(x)) {
            ++failures;
            ADD_FAILURE() << "rounding to an integer " << Hex(a) << ": " << RoundToInt64(s);
        }
        // Truncation only in range: beyond it the conversion has no defined value in C++.
        if (std::fabs(x) < 0x1p63L && static_cast<std::int64_t>(s) != static_cast<std::int64_t>(x)) {
            ++failures;
            ADD_FAILURE() << "truncation " << Hex(a) << ": " << static_cast<std::int64_t>(s);
        }
    }
    // -2^63 fits the integer type but fails the strict magnitude test in the loop, so it is
    // checked by itself.
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(-0x1p63)), std::numeric_limits<std::int64_t>::min());
}

// FromParts takes a sign, an integer m and an exponent e for m x 2^e. In the first row 15 hex
// digits follow the point, which is 60 bits, and p-2 adds two more, hence -62.
TEST(SoftExtendedConstruction, FromPartsGivesTheLiteralsBits)
{
    struct Row {
        SoftExtended soft;
        long double literal;
    };
    const Row rows[] = {
        { SoftExtended::FromParts(false, 0xc90fdaa22168c235, -62), 0xc.90fdaa22168c235p-2L },
        { SoftExtended::FromParts(true, 0xadf85458a2bb4a9b, -62), -0xa.df85458a2bb4a9bp-2L },
        { SoftExtended::FromParts(false, 0x1ffffff, 103), 0x1.ffffffp127L },
        { SoftExtended::FromParts(false, 1, 63), 0x1p63L },
        { SoftExtended::FromParts(false, 1, -16445), 0x1p-16445L }, // the smallest denormal
        { SoftExtended::FromParts(false, 3, -16400), 0x3p-16400L },
        { SoftExtended::FromParts(true, 0, 5), -0.0L },
        { SoftExtended(-42), -42.0L },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.soft.Bits(), BitsOf(row.literal)) << Hex(BitsOf(row.literal));
    }
    // Has to work in a constant expression: 5 x 2^-1 is 2.5, or 1.25 x 2^1, so the exponent field
    // is the bias plus 1.
    constexpr SoftExtended kAtCompileTime = SoftExtended::FromParts(false, 5, -1);
    static_assert(kAtCompileTime.Bits().signExponent == 16383 + 1);
}

// The exact decimal text of m x 2^e: e < 0 gives m x 5^-e with the point moved -e places.
std::string ExactDecimal(std::uint64_t mHigh, std::uint64_t mLow, int e)
{
    std::vector<std::uint32_t> limbs; // base 10^9, lowest first
    // Replaces the number by number x factor + add. A limb below 10^9 times a 32-bit factor plus
    // the carry fits in 64 bits, and what is left of the carry at the end becomes new top limbs.
    auto multiply = [&](std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (auto& l : limbs) {
            const std::uint64_t v = std::uint64_t { l } * factor + carry;
            l = static_cast<std::uint32_t>(v % 1000000000);
            carry = v / 1000000000;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
            carry /= 1000000000;
        }
    };
    limbs.push_back(0);
    // The significand bit by bit, from the top.
    for (int i = 63; i >= 0; --i) {
        multiply(2, static_cast<std::uint32_t>((mHigh >> i) & 1));
    }
    for (int i = 63; i >= 0; --i) {
        multiply(2, static_cast<std::uint32_t>((mLow >> i) & 1));
    }
    // At most one of these two loops runs, depending on the sign of e. For 3 x 2^-2 the second
    // multiplies 3 by 25, and the text becomes 75e-2.
    for (int i = 0; i < e; ++i) {
        multiply(2, 0);
    }
    for (int i = 0; i < -e; ++i) {
        multiply(5, 0);
    }
    // The top limb prints without leading zeros and each lower one is padded to nine digits: limbs
    // 5 and 1, lowest first, read 1000000005.
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i > 0; --i) {
        const std::string part = std::to_string(limbs[i - 1]);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return e < 0 ? digits + "e-" + std::to_string(-e) : digits;
}

// What a caller can observe of a parse: how far it read, the error and the value. The position is
// an offset so that two separate runs can be compared.
struct Parsed {
    std::ptrdiff_t consumed;
    std::errc ec;
    ExtendedBits bits;
};

Parsed ParseSoft(const std::string& text)
{
    // std::from_chars leaves the value alone when it fails. Both parsers start from the same
    // 12345, so Same also notices a failed parse that wrote something.
    SoftExtended v = SoftExtended::FromParts(false, 12345, 0);
    const auto [ptr, ec] = FromChars(text.data(), text.data() + text.size(), v);
    return { ptr - text.data(), ec, v.Bits() };
}

Parsed ParseHardware(const std::string& text)
{
    long double v = 12345;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return { ptr - text.data(), ec, BitsOf(v) };
}

bool Same(const Parsed& a, const Parsed& b)
{
    return a.consumed == b.consumed && a.ec == b.ec && a.bits == b.bits;
}

TEST(SoftExtendedFromChars, ReadsLikeTheLibrary)
{
    // The edges by name: the range's ends, ties of the smallest denormal, texts that stop early.
    const char* named[] = { "1e-4940", "1e-4960", "9.e4940", "1e4932", "1.18973149535723176502e4932",
        "1.18973149535723176508e4932", "1.18973149535723176506e4932", "3.36210314311209350626e-4932",
        "3.3621031431120935062e-4932", "3.64519953188247460253e-4951", "1.82259976594123730126e-4951",
        "1.8225997659412373012e-4951", "1.8225997659412373013e-4951", "5.4677992978237119038e-4951", "0",
        "0.000", "000.000e99999", "0e-99999", ".5", "5.", ".", "", "e5", ".e5", "1e", "1e+", "1e-", "1ex",
        "1.5e+3", "1.5E-3", "-2.5", "-", "-.", "+1", "1e99999999999999999999", "1e-99999999999999999999",
        "0.1", "2500.1", "-2800.1", "0.000001", "1000000", "123456789012345678901234567890",
        "9223372036854775807.5" };
    for (const char* text : named) {
        const Parsed got = ParseSoft(text);
        const Parsed expected = ParseHardware(text);
        EXPECT_TRUE(Same(got, expected))
            << '"' << text << "\": " << Hex(got.bits) << ' ' << got.consumed << ' '
            << static_cast<int>(got.ec) << " instead of " << Hex(expected.bits) << ' ' << expected.consumed
            << ' ' << static_cast<int>(expected.ec);
    }

    // Texts longer than any digit count that can matter: a tie decided only by a far digit.
    // A tie between two of the smallest normal values: 11,516 significant digits.
    const std::string tie = ExactDecimal(1, 0x123456789abcdef1, -16446);
    // The number has 65 significant bits and the last is 1, which puts it halfway between two
    // 64-bit significands. The digits and the exponent are separated so that a fraction can go
    // between them.
    const std::string tieDigits = tie.substr(0, tie.find('e'));
    const std::string tieExponent = tie.substr(tie.find('e'));
    const std::string longTexts[] = {
        "0." + std::string(15000, '3'),
        "0." + std::string(13000, '9') + "e-4000",
        tieDigits + "." + std::string(20000, '0') + "1" + tieExponent,
        tieDigits + "." + std::string(20000, '0') + tieExponent,
    };
    // The exact tie goes to the even significand 0x891a2b3c4d5e6f78; the text with a 1 after 20000
    // zeros must give the next one, ending in 79. A parser that drops far digits would return the
    // same for both.
    for (const std::string& text : longTexts) {
        const Parsed got = ParseSoft(text);
        EXPECT_TRUE(Same(got, ParseHardware(text))) << text.substr(0, 40) << "... of " << text.size();
        // Agreement alone would also hold if both parsers failed, so success is required
        // separately.
        EXPECT_EQ(got.ec, std::errc()) << text.substr(0, 40) << "... of " << text.size();
    }

    Operands operands(0x5eed0006);
    int failures = 0;
    const long n = Count(100000);
    for (long i = 0; i < n && failures < 10; ++i) {
        std::string text;
        const std::uint64_t kind = operands.Below(10);
        if (kind < 3) {
            // Exactly halfway between two neighbours, or a hair either side of it.
            const std::uint64_t m = operands.Next() | kTop;
            const int e = static_cast<int>(operands.Below(260)) - 200;
            // Passes 2m + 1 as a 128-bit integer with the exponent one lower, which is (m + 1/2) x
            // 2^e, the midpoint between m and m + 1. The high word is 1 because the top bit of m
            // is set.
            text = ExactDecimal(m >> 63, (m << 1) | 1, e - 1);
            const std::uint64_t side = operands.Below(3);
            // Side 0 keeps the exact tie. Side 1 moves just above it: 75e-2 becomes 750000001e-9.
            if (side == 1) {
                text.insert(text.find('e') == std::string::npos ? text.size() : text.find('e'), "0000001");
                // Appending digits to the significand scales it: compensate in the exponent.
                const std::size_t at = text.find('e');
                if (at == std::string::npos) {
                    text += "e-7";
                } else {
                    text = text.substr(0, at) + "e-" + std::to_string(std::stol(text.substr(at + 2)) + 7);
                }
            } else if (side == 2) {
                // Cut the last digit: just below the tie.
                const std::size_t at = text.find('e');
                const std::size_t cut = at == std::string::npos ? text.size() - 1 : at - 1;
                const std::string exponent = at == std::string::npos ? "" : text.substr(at + 2);
                text = text.substr(0, cut) + "e-"
                    + std::to_string((exponent.empty() ? 0 : std::stol(exponent)) - 1);
            }
        } else {
            // A token as the evaluator sees them: digits, a point somewhere, an exponent.
            const int digits = 1 + static_cast<int>(operands.Below(kind < 6 ? 25 : 60));
            for (int k = 0; k < digits; ++k) {
                // A quarter of the digits are forced to zero, which with the random ones makes
                // about a third, so runs of zeros at the front, inside and at the end are common.
                text += static_cast<char>('0' + (operands.Below(4) == 0 ? 0 : operands.Below(10)));
            }
            if (operands.Below(2) == 0) {
                // The position may be either end, giving forms such as .5 and 5. as well.
                text.insert(operands.Below(text.size() + 1), ".");
            }
            if (operands.Below(3) != 0) {
                text += operands.Below(10) == 0 ? "E" : "e";
                // Exponents below 40 stay near everyday values; those up to 4999 reach past the
                // largest finite value, near 1.19e4932, and below the smallest denormal.
                const std::uint64_t range = kind < 8 ? 40 : 5000;
                if (operands.Below(3) == 0) {
                    text += operands.Below(2) == 0 ? '-' : '+';
                }
                // One exponent in thirty gets no digits, leaving a bare e or e- at the end. The
                // parser has to stop before the e, and the consumed count shows whether it did.
                if (operands.Below(30) != 0) {
                    text += std::to_string(operands.Below(range));
                }
            }
        }
        const Parsed got = ParseSoft(text);
        const Parsed expected = ParseHardware(text);
        if (!Same(got, expected)) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\": " << Hex(got.bits) << ' ' << got.consumed << ' '
                          << static_cast<int>(got.ec) << " instead of " << Hex(expected.bits) << ' '
                          << expected.consumed << ' ' << static_cast<int>(expected.ec);
        }
    }
}

} // namespace
} // namespace quadrivia

#endif
