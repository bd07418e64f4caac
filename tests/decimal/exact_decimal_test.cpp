// The shared exact decimal routine: chosen texts, the sign and tie rules, and agreement with
// glibc's exact expansion across the fast integer path and the big-number path.
#include "decimal/exact_decimal.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace quadrivia
{
namespace
{

// A row of the table. The value is a long double so that rows can go past the range of double, as
// 1e-4000 does, and decimals may be negative.
struct FixedCase {
    const char* name;
    long double value;
    int decimals;
    const char* text;
};

class FixedDecimalTable : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedDecimalTable, Text)
{
    EXPECT_EQ(FixedDecimal(GetParam().value, GetParam().decimals), GetParam().text);
}

// The sign goes when the rounded digits are all zero: -0.03125 to one decimal gives 0.0, while
// -0.0625 is past the half and keeps its minus. BinaryTie is exact: 1/2048 is 0.00048828125, so
// ten decimals leave a lone 5 and the last digit goes from 2 up to 3.
const FixedCase kFixedCases[] = {
    { "Zero", 0.0L, 3, "0.000" },
    { "NegativeZero", -0.0L, 2, "0.00" },
    { "NegativeRoundsToZero", -0.03125L, 1, "0.0" },
    { "NegativeShown", -0.0625L, 1, "-0.1" },
    { "TieAwayFromZero", 2.5L, 0, "3" },
    { "NegativeTieAwayFromZero", -2.5L, 0, "-3" },
    { "BinaryTie", 1.0L / 2048, 10, "0.0004882813" },
    { "CarryIntoTheWholePart", 9.99999L, 4, "10.0000" },
    { "Third", 1.0L / 3, 10, "0.3333333333" },
    { "NegativeDecimalsAreNone", 7.75L, -2, "8" },
    { "LargestFastWhole", 18446744073709551615.0L, 1, "18446744073709551615.0" },
    { "BeyondSixtyFourBits", 36893488147419103232.0L, 0, "36893488147419103232" },
    { "TwentyDecimals", 0.5L, 20, "0.50000000000000000000" },
    { "Tiny", 1e-4000L, 10, "0.0000000000" },
    { "NaN", NAN, 2, "NAN" },
    { "Infinity", INFINITY, 2, "INF" },
    { "MinusInfinity", -INFINITY, 2, "-INF" },
};

INSTANTIATE_TEST_SUITE_P(Cases, FixedDecimalTable, testing::ValuesIn(kFixedCases),
    [](const testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.name); });

TEST(FixedDecimal, FloatAndItsWideningAgree)
{
    // Widening a float is exact, so both calls stand for the same number and must print the same
    // digits, even for 0.1f, which is not quite 0.1.
    for (const float v : { 0.1f, -1.99f, 5.99f, 1e-8f, 3.4e38f, 0.00005f, -600.0f }) {
        for (int decimals = 0; decimals <= 8; ++decimals) {
            EXPECT_EQ(FixedDecimal(v, decimals), FixedDecimal(static_cast<long double>(v), decimals))
                << v << " " << decimals;
        }
    }
}

// glibc prints the exact expansion when asked for enough digits; rounding that string by hand
// (ties away from zero) is an independent reference for any magnitude below 2^64 with at most
// 120 fraction bits.
std::string Reference(long double magnitude, int decimals)
{
    // Room enough: a magnitude below 2^64 has at most 20 whole digits, then come the point, 130
    // decimals and the closing NUL, 152 characters in all.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.130Lf", magnitude);
    std::string text = buffer;
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    // One digit settles the rounding, because a tie goes up just as anything above it does. This
    // needs the printed text to be exact and not itself rounded.
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        // The carry runs left through the nines. For 9.99999 to four decimals the digits are 99999
        // and the next is 9: all turn to 0, a 1 goes in front, and the text ends as 10.0000.
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Counted from the end, so a digit added by the carry lands in the whole part.
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return digits;
}

TEST(FixedDecimal, AgreesWithTheExactExpansion)
{
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "the reference computes in the platform's long double, the 80-bit type only on x86";
    }
    std::mt19937_64 random(2024);
    for (int i = 0; i < 20000; ++i) {
        // A full 64-bit mantissa (an 80-bit sum: the big-number path for most decimals) or a
        // float's 24 bits (the integer path), between 2^-40 and 2^40.
        const bool full = i % 2 == 0;
        // The forced top bit fixes the mantissa's length at 64 or 24 bits, so the exponent alone
        // sets the magnitude.
        const std::uint64_t mantissa
            = full ? (random() | (std::uint64_t { 1 } << 63)) : (random() >> 40 | (1u << 23));
        // Taking off 63 or 23 puts the leading bit between 2^-40 and 2^39. The lowest bit is then
        // 2^-103 at worst, within the 120 fraction bits Reference can take.
        const int exponent = static_cast<int>(random() % 80) - 40 - (full ? 63 : 23);
        const long double v = std::ldexp(static_cast<long double>(mantissa), exponent);
        const int decimals = static_cast<int>(random() % 13);
        ASSERT_EQ(FixedDecimal(v, decimals), Reference(v, decimals)) << mantissa << " 2^" << exponent;
    }
}

// The digits carry no point; the exponent is the power of ten of the first one. So 0.000123456 to
// three digits is "123" with -4, and 9.9996 to four rounds up to 10.00, giving "1000" with 1.
struct SignificantCase {
    const char* name;
    long double magnitude;
    int count;
    const char* digits;
    long exponent;
};

TEST(RoundToSignificant, DigitsAndExponent)
{
    const SignificantCase cases[] = {
        { "Million", 1234567.0L, 15, "123456700000000", 6 },
        { "CarryMovesTheExponent", 9.9996L, 4, "1000", 1 },
        { "Tie", 12345.0L, 4, "1235", 4 },
        { "Small", 0.000123456L, 3, "123", -4 },
        { "Huge", 1e4000L, 2, "10", 4000 },
    };
    for (const SignificantCase& c : cases) {
        const SignificantDecimal rounded = RoundToSignificant(c.magnitude, c.count);
        EXPECT_EQ(rounded.digits, c.digits) << c.name;
        EXPECT_EQ(rounded.exponent, c.exponent) << c.name;
    }
}

} // namespace
} // namespace quadrivia
